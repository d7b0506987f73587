#pragma once

namespace Engine
{
enum class EEase
{
    Linear,
    OutQuad,
    InOutQuad,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
};

// How far a move has come at the share t of its time. The "back" eases overshoot 0 and 1.
float Ease(EEase ease, float t);
}
