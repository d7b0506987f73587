#pragma once

#include <string>

namespace Engine
{
struct Locale;
}

namespace Game::inline Scene
{
// Throws a ContentError unless the assets hold every picture and text that the builders name themselves. Some of them
// are first needed hours into a game.
void CheckSceneAssets(const std::string& assetsFolder, const Engine::Locale& english);
}
