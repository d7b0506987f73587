#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Whole numbers of things, which stop at the limits of int rather than wrap.
namespace Game::inline Helpers::Counts
{
inline int Add(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

// Both bounds are included.
inline int Draw(Engine::IRandom& random, int min, int max)
{
    return random.Int(min, Add(max, 1));
}
}
