#pragma once

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Configs/Loading/ContentError.h"
#include "engine/locales/Localization.h"

#include <string>
#include <vector>

namespace Game::inline Configs
{
// Everything that the designers write.
struct Content
{
    ConfigsCtx Configs;

    // English first, then the others by their codes.
    std::vector<Engine::Locale> Locales;
};

// Reads and checks the folders config/ and locales/ of the assets. Throws a ContentError for the first fault.
Content LoadContent(const std::string& assetsFolder);

// The same, with the configuration taken from another folder.
Content LoadContent(const std::string& assetsFolder, const std::string& configFolder);
}
