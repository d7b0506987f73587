#pragma once

#include "Game/Configs/Loading/ContentError.h"

#include <string>

namespace Game::inline Configs
{
// Throws a ContentError for the place that names the picture, unless its path below the assets holds a whole one.
void CheckPicture(const std::string& assetsFolder, const std::string& path, const ContentPlace& place);
}
