#pragma once

#include "Game/Configs/ConfigDetailId.h"

namespace Game::inline Features::inline Storage
{
// A number of units of one detail kind.
struct DetailAmount
{
    const ConfigDetailId* Id = nullptr;
    int Count = 0;
};
}
