/*
 * Moves points by a limited step and compares floats. GetValidStepTo reuses MoveTowardExt from the
 * origin, so its result is an offset, not a position.
 */
#include "Game/Helpers/MathHelper.h"

namespace Game::inline Helpers::MathHelper
{
Move MoveTowardExt(Engine::Vec2 from, Engine::Vec2 to, float stepDist)
{
    const float distance = std::sqrt(Engine::SqrLength(to - from));
    // Also covers equal points, for which the division below would be by 0.
    if (distance <= stepDist)
        return {to, true};
    return {from + (to - from) / distance * stepDist, false};
}

Engine::Vec2 GetValidStepTo(Engine::Vec2 from, Engine::Vec2 to, float stepDist)
{
    return MoveTowardExt({}, to - from, stepDist).Position;
}

bool IsSame(float a, float b)
{
    return std::abs(a - b) <= std::numeric_limits<float>::denorm_min();
}

float Min(float a, float b, float c, float d)
{
    return std::min({a, b, c, d});
}
}
