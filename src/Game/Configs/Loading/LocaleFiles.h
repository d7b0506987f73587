#pragma once

#include "engine/locales/Localization.h"

#include <string>
#include <vector>

namespace Game::inline Configs
{
// Every JSON file of the folder is a language, named by its code: "en" first, then the others in the order of
// their codes. Throws a ContentError unless each has the keys of "en", with the same variables in their texts.
std::vector<Engine::Locale> LoadLocales(const std::string& folder);
}
