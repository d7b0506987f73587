#pragma once

#include "Game/Configs/ConfigAsset.h"

#include <string>

namespace Game::inline Configs
{
// The identity of a detail kind.
struct ConfigDetailId : ConfigAsset
{
    // The kind's key in the content files and in the save.
    std::string Raw;
};
}
