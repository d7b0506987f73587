/*
 * Slides a holder between its shown and hidden positions with its canvases on throughout the move.
 * Sliding in enables them before the tween starts; sliding out disables them by a call placed
 * after the move. Init has to run before any slide, because it stores the holder and the shown
 * position.
 */
#include "Game/UI/Common/Screen/UiCanvasShowerAnimated.h"

#include "engine/scene/Scene.h"

namespace Game::inline UI::inline Common::inline Screen
{
void UiCanvasShowerAnimated::Init(Engine::Node& holder)
{
    _rt = &holder;
    _animShownPos = holder.AnchoredPos;
}

void UiCanvasShowerAnimated::SetShownAnimated(bool isOn)
{
    // A panel counts as shown until it has slid out.
    if (_isSlidingOut)
        _tween.Complete();
    if (IsShown() == isOn)
        return;

    _tween.Complete();
    if (isOn)
        SlideIn();
    else
        SlideOut();
}

void UiCanvasShowerAnimated::SetShownAtOnce(bool isOn)
{
    if (_tween)
    {
        _tween.Complete();
        _tween.Kill();
        // A finished slide out leaves the holder at the hidden position, where merely enabling the
        // canvases would show it out of place.
        _rt->AnchoredPos = _animShownPos;
    }
    SetShown(isOn);
}

void UiCanvasShowerAnimated::SlideIn()
{
    SetShown(true);
    _rt->AnchoredPos = _refs.AnimHiddenPos;
    Engine::Tweener& tweener = _rt->GetScene().GetFacilities().Tweener;
    _tween = tweener.Play({Engine::Tweens::Move(*_rt, _animShownPos, _refs.AnimDuration)});
}

void UiCanvasShowerAnimated::SlideOut()
{
    // The callback keeps the address of this object, which must stay put while the tween can still
    // run.
    const auto switchOff = [this] {
        _isSlidingOut = false;
        SetShown(false);
    };

    _isSlidingOut = true;
    _rt->AnchoredPos = _animShownPos;
    Engine::Tweener& tweener = _rt->GetScene().GetFacilities().Tweener;
    _tween = tweener.Play(
        {Engine::Tweens::Move(*_rt, _refs.AnimHiddenPos, _refs.AnimDuration), Engine::Tweens::Call(switchOff)});
}
}
