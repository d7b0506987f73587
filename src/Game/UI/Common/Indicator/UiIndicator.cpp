/*
 * Combines two flags, whether the marker is wanted and whether its view is shown, and lets Apply
 * run or pause the bounce and switch the node. A Set made while the view is hidden is remembered,
 * and OnShow applies it.
 */
#include "Game/UI/Common/Indicator/UiIndicator.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <utility>

namespace Game::inline UI::inline Common::inline Indicator
{
namespace
{
constexpr float BOUNCE_HEIGHT = 50;
constexpr float MOVE_DURATION = 0.4f;

// Each marker draws its own pause, so that neighbours do not bounce in step.
constexpr float MIN_PAUSE = 1.1f;
constexpr float MAX_PAUSE = 1.5f;
}

UiIndicator::UiIndicator(Engine::Node& node) : Component(node)
{
    node.SetActive(false);
}

void UiIndicator::Set(bool isOn)
{
    // The exchange stores the new wish and yields the old one, so a repeated Set(true) does not
    // restart the bounce.
    if (std::exchange(_isOn, isOn) != isOn && _isAvailable)
        Apply(isOn);
}

void UiIndicator::OnShow()
{
    _isAvailable = true;
    Apply(_isOn);
}

void UiIndicator::OnHide()
{
    _isAvailable = false;
    Apply(false);
}

void UiIndicator::Apply(bool isOn)
{
    if (!_tween)
        _tween = PrepareBounce();

    if (isOn)
        _tween.Restart();
    else
        _tween.Pause();
    GetNode().SetActive(isOn);
}

Engine::Tween UiIndicator::PrepareBounce() const
{
    const float restY = GetNode().AnchoredPos.y;
    // The pause is drawn once, so all loops of one marker last equally long, between 1.9 and 2.3.
    Engine::Tween bounce = GetFacilities().Tweener.Prepare({
        Engine::Tweens::MoveY(GetNode(), restY + BOUNCE_HEIGHT, MOVE_DURATION, Engine::EEase::InOutBack),
        Engine::Tweens::MoveY(GetNode(), restY, MOVE_DURATION, Engine::EEase::OutBack),
        Engine::Tweens::Wait(GetFacilities().Random.Float(MIN_PAUSE, MAX_PAUSE)),
    });
    bounce.SetLooping(true);
    return bounce;
}
}
