#pragma once

#include <string>
#include <vector>

namespace Game::inline Configs
{
struct ConfigsCtx;
}

namespace Game::inline Models
{
struct ModelsCtx;

// Mends whatever in a loaded save would crash the services or strand the player, and returns a line for each repair.
// A save that the game wrote with the same content needs none. Throws when the save's area is not configured.
std::vector<std::string> FitToContent(ModelsCtx& models, const ConfigsCtx& configs);
}
