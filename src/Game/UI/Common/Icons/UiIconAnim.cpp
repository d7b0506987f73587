/*
 * Runs an icon's show, hide, press and shake tweens on two nodes, one that scales and one that
 * turns. Appear and Disappear each complete the other's tween before they start their own, because
 * both drive the same scale. Appear also prepares the press and shake tweens where they are
 * missing, and Disappear kills them.
 */
#include "Game/UI/Common/Icons/UiIconAnim.h"

#include "Game/UI/Common/Animations/UiShakeAnim.h"
#include "engine/scene/Scene.h"

namespace Game::inline UI::inline Common::inline Icons
{
namespace
{
constexpr float SHOW_HIDE_DURATION = 0.5f;
constexpr float PRESS_DURATION = 0.1f;
constexpr float PRESSED_SCALE = 0.9f;
}

void UiIconAnim::Appear()
{
    if (!_pressTween)
        _pressTween = Tweener().Prepare({Engine::Tweens::Scale(_refs.Rt, PRESSED_SCALE, PRESS_DURATION)});
    if (!_shakeTween)
        _shakeTween = Tweener().Prepare(UiShakeAnim::Steps(_refs.ShakeRt));
    _hideTween.Complete();

    _refs.Rt.Scale = {};
    _showTween = Tweener().Play({Engine::Tweens::Scale(_refs.Rt, 1, SHOW_HIDE_DURATION, Engine::EEase::OutBounce)});
}

void UiIconAnim::Disappear(std::function<void()> onComplete)
{
    _pressTween.Kill();
    _shakeTween.Kill();
    // A show that was cut short jumps to its end, so the shrinking starts from full size.
    _showTween.Complete();

    // Both, or an icon that was hidden in mid-shake would come back tilted.
    _refs.Rt.Rotation = 0;
    _refs.ShakeRt.Rotation = 0;
    _hideTween = Tweener().Play({Engine::Tweens::Scale(_refs.Rt, 0, SHOW_HIDE_DURATION, Engine::EEase::InBounce),
                                 Engine::Tweens::Call(std::move(onComplete))});
}

void UiIconAnim::PressDown()
{
    _showTween.Complete();
    _pressTween.PlayForward();
}

void UiIconAnim::PressUp()
{
    _showTween.Complete();
    _pressTween.PlayBackward();
}

void UiIconAnim::Free()
{
    for (Engine::Tween* tween : {&_showTween, &_hideTween, &_pressTween, &_shakeTween})
    {
        // Completing a running hide tween also calls its onComplete, so whatever that callback
        // uses must still exist here.
        tween->Complete();
        tween->Kill();
    }
}

Engine::Tweener& UiIconAnim::Tweener() const
{
    return _refs.Rt.GetScene().GetFacilities().Tweener;
}
}
