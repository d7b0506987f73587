/*
 * Keeps a vertical bar's progress in its node's height alone, filling it by a linear tween or
 * setting it directly after killing that tween.
 */
#include "Game/UI/Common/ProgressBar/UiProgressBarTimed.h"

#include "engine/scene/Node.h"

namespace Game::inline UI::inline Common::inline ProgressBar
{
void UiProgressBarTimed::PlayFillingAnim(float durationSecs)
{
    // Negated so that NaN, like zero and negative durations, fills the bar at once.
    if (!(durationSecs > 0))
        return Set(1);

    const Engine::Vec2 fullSize{GetNode().SizeDelta.x, _refs.MaxHeight};
    _tweenFill = GetFacilities().Tweener.Play(
        {Engine::Tweens::Resize(GetNode(), fullSize, durationSecs, Engine::EEase::Linear)});
}

void UiProgressBarTimed::Set(float progress)
{
    _tweenFill.Kill();
    GetNode().SizeDelta.y = _refs.MaxHeight * progress;
}

float UiProgressBarTimed::GetProgress() const
{
    return GetNode().SizeDelta.y / _refs.MaxHeight;
}
}
