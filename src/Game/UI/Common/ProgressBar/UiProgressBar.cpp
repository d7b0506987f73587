/*
 * Turns a progress into the filler's width and reads it back from that width, so no separate
 * progress value has to be kept in step. A large enough rise plays a tween; other changes are set
 * at once.
 */
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"

#include "engine/scene/Node.h"

#include <utility>

namespace Game::inline UI::inline Common::inline ProgressBar
{
void UiProgressBar::SetWithAnim(float progress)
{
    SetUpOnce();
    const float rise = Engine::Clamp01(progress) - CurrentProgress();
    // The test against zero keeps a negative MinChange from giving the tween a negative duration.
    if (rise <= _refs.MinChange || rise < 0)
        return SetWithoutAnim(progress);

    _tween = GetFacilities().Tweener.Play(
        {Engine::Tweens::Resize(_refs.FillerRT, TargetSize(progress), rise / _refs.Speed)});
}

void UiProgressBar::SetWithoutAnim(float progress)
{
    // A tween left running would go on resizing the filler over the width set here.
    _tween.Kill();
    SetUpOnce();
    _refs.FillerRT.SizeDelta = TargetSize(progress);
}

float UiProgressBar::CurrentProgress() const
{
    const float maxWidth = MaxWidth();
    return maxWidth > 0 ? (_refs.FillerRT.SizeDelta.x - _refs.OffsetLeft) / maxWidth : 0;
}

void UiProgressBar::SetUpOnce()
{
    if (!std::exchange(_isSetup, true))
        _refs.FillerRT.SizeDelta.x = 0;
}

// Measured every time, because a stretched bar changes its width with its parent.
float UiProgressBar::MaxWidth() const
{
    return GetNode().Size().x - _refs.OffsetRight - _refs.OffsetLeft;
}

Engine::Vec2 UiProgressBar::TargetSize(float progress) const
{
    // A bar 200 wide with offsets 10 and 20 has 170 to fill, so a progress of 0.5 gives 10 + 85 =
    // 95.
    return {_refs.OffsetLeft + MaxWidth() * Engine::Clamp01(progress), _refs.FillerRT.SizeDelta.y};
}
}
