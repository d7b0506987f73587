#include "engine/tweens/Ease.h"

#include <stdexcept>

namespace Engine
{
namespace
{
// Overshoots by a tenth, in a whole move and in each half of an in-out move.
constexpr float OVERSHOOT = 1.70158f;
constexpr float HALF_OVERSHOOT = OVERSHOOT * 1.525f;

float InBack(float t, float overshoot)
{
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A fall and three bounces, each a quarter as high and half as long as the one before.
float OutBounce(float t)
{
    const float time = t * 2.75f;
    const auto arc = [time](float peakTime, float height) {
        return 1 - height + (time - peakTime) * (time - peakTime);
    };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5f, 1.0f / 4);
    return time < 2.5f ? arc(2.25f, 1.0f / 16) : arc(2.625f, 1.0f / 64);
}
}

float Ease(EEase ease, float t)
{
    switch (ease)
    {
    case EEase::Linear:
        return t;
    case EEase::OutQuad:
        return t * (2 - t);
    case EEase::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case EEase::OutBack:
        return 1 - InBack(1 - t, OVERSHOOT);
    case EEase::InOutBack:
        return t < 0.5f ? InBack(2 * t, HALF_OVERSHOOT) / 2 : 1 - InBack(2 - 2 * t, HALF_OVERSHOOT) / 2;
    case EEase::InBounce:
        return 1 - OutBounce(1 - t);
    case EEase::OutBounce:
        return OutBounce(t);
    }
    throw std::out_of_range("ease");
}
}
