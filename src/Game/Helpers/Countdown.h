#pragma once

// Seconds that run down to exactly 0 and then rest there.
namespace Game::inline Helpers::Countdown
{
// True only for the step that reaches 0.
inline bool TryEnd(float& secsLeft, float passedSecs)
{
    if (secsLeft == 0)
        return false;

    secsLeft -= passedSecs;
    if (secsLeft > 0)
        return false;

    secsLeft = 0;
    return true;
}
}
