#pragma once

#include "Game/Configs/ENeed.h"

#include <stdexcept>

namespace Game::inline UI::inline Needs
{
// The one of three things that belongs to the need. Throws std::out_of_range for a value that is no need.
template <typename T>
T& ByNeed(ENeed need, T& health, T& mental, T& food, const char* paramName = "need")
{
    switch (need)
    {
    case ENeed::Health:
        return health;
    case ENeed::Mental:
        return mental;
    case ENeed::Food:
        return food;
    }
    throw std::out_of_range(paramName);
}
}
