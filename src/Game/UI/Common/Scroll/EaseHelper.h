#pragma once

#include "engine/core/Math.h"

#include <numbers>

// The curves that a scrolled list moves along.
namespace Game::inline UI::inline Common::inline Scroll::EaseHelper
{
inline float OutExpo(float progress, float start, float end)
{
    return Engine::Lerp(start, end, Engine::Clamp01(1 - std::exp2(-10 * progress)));
}

inline float InOutSin(float progress, float start, float end)
{
    return Engine::Lerp(start, end, Engine::Clamp01((std::sin((progress - 0.5f) * std::numbers::pi_v<float>) + 1) / 2));
}

// The whole distance of an OutExpo move whose first frame covers firstStep. A frame without time tells no speed: 0.
inline float GetOutExpoDistance(float duration, float deltaTime, float firstStep)
{
    const float firstShare = 1 - std::exp2(-10 * deltaTime / duration);
    return firstShare > 0 ? firstStep / firstShare : 0;
}
}
