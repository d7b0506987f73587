/*
 * Moves a flare across the image by writing its position into the material on each frame. The
 * launch methods only record the start and the duration; OnFrame does the moving and decides
 * whether to end or to schedule another sweep.
 */
#include "Game/UI/Common/Animations/UiFlareAnim.h"

#include "Game/UI/Common/RequiredComponent.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Material.h"
#include "engine/core/Time.h"

namespace Game::inline UI::inline Common::inline Animations
{
void UiFlareAnim::LaunchOnce(float duration)
{
    if (!_isGoing)
        Launch(duration, false);
}

void UiFlareAnim::LaunchInfinite(float duration, float interval)
{
    _interval = interval;
    Launch(duration, true);
}

void UiFlareAnim::StopInfinite()
{
    // A start in the future means the pause between two sweeps, so there is nothing to finish.
    if (_startTime > GetFacilities().Time.Now())
        _isGoing = false;
    _isInfinite = false;
}

void UiFlareAnim::ForceReset()
{
    _isGoing = false;
    SetFlarePosition(0);
}

void UiFlareAnim::OnFrame()
{
    const double now = GetFacilities().Time.Now();
    if (!_isGoing || now < _startTime)
        return;

    const auto elapsed = static_cast<float>(now - _startTime);
    const bool isOver = elapsed >= _duration;
    // A duration of zero counts as over at once, so it is never divided by.
    SetFlarePosition(isOver ? 1 : elapsed / _duration);
    // The pause counts from the frame that ended the sweep, and OnFrame idles until it has passed.
    if (isOver && _isInfinite)
        _startTime = now + _interval;
    else if (isOver)
        _isGoing = false;
}

void UiFlareAnim::Launch(float duration, bool isInfinite)
{
    _isGoing = true;
    _isInfinite = isInfinite;
    _startTime = GetFacilities().Time.Now();
    _duration = duration;
}

// The band starts and ends half a picture outside, where none of it shows.
void UiFlareAnim::SetFlarePosition(float progress)
{
    // Progress 0, 0.5 and 1 give -0.5, 0.5 and 1.5; from right to left the same values come in
    // reverse.
    GetMaterial().SetFloat(Engine::Material::FLARE_POSITION, (IsRightToLeft ? 1 - progress : progress) * 2 - 0.5f);
}

Engine::Material& UiFlareAnim::GetMaterial()
{
    if (!_image)
    {
        _image = &RequiredComponent<Engine::Image>(GetNode());
        // Copied only at the first lookup, so later calls write to the same copy.
        if (_refs.IsCopyMaterial && _image->GetMaterial())
            _image->SetMaterial(std::make_shared<Engine::Material>(*_image->GetMaterial()));
    }
    if (!_image->GetMaterial())
        _image->SetMaterial(std::make_shared<Engine::Material>());
    return *_image->GetMaterial();
}
}
