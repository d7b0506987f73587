/*
 * Ties an icon's button to its animations and tracks its state: Show makes it Showing, StartHiding
 * makes it Hiding until the shrinking ends, and HideImmediately makes it Hidden. Init comes first,
 * as it fetches the tap command and subscribes to the presses.
 */
#include "Game/UI/Common/Icons/UiIcon.h"

#include "engine/scene/Node.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline Common::inline Icons
{
void UiIcon::Init(ICtxForUi& ctx, const ConfigIconId& iconId)
{
    ctx.VeskPools().Get(_tapCmd);
    // Only the address is kept, so the config id must outlive the icon.
    _iconId = &iconId;
    _pointerDown = _refs.Button.EvPointerDown.Subscribe([this] { _anim.PressDown(); });
    _pointerUp = _refs.Button.EvPointerUp.Subscribe([this] { _anim.PressUp(); });
}

void UiIcon::Free()
{
    _pointerDown.Reset();
    _pointerUp.Reset();
    _anim.Free();
}

void UiIcon::Set(std::string id)
{
    _refs.Button.UpdateOnClick([this, id = std::move(id)] { _tapCmd->Add().Set(id); });
}

void UiIcon::Show()
{
    // First, because it completes a running disappearance, which hides the icon.
    _anim.Appear();
    _state = EIconState::Showing;
    _refs.Button.SetInteractable(true);
    GetNode().SetActive(true);
}

void UiIcon::StartHiding()
{
    _state = EIconState::Hiding;
    // Switched off at once, so that a shrinking icon takes no more taps.
    _refs.Button.SetInteractable(false);
    _anim.Disappear([this] { HideImmediately(); });
}

void UiIcon::HideImmediately()
{
    _refs.Button.SetInteractable(false);
    _state = EIconState::Hidden;
    GetNode().SetActive(false);
}

void UiIcon::Shake()
{
    if (_state == EIconState::Showing)
        _anim.Shake();
}
}
