/*
 * Sends a command that carries this toggle when it is tapped, and shows the one node that matches
 * its state.
 */
#include "Game/UI/BotPanel/UiBotPanelToggle.h"

#include "engine/scene/Node.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Game::inline UI::inline BotPanel
{
void UiBotPanelToggle::Init(ICtxForUi& ctx)
{
    ctx.VeskPools().Get(_tapCmd);
    SetIndicator(false);
    // The tap itself changes no state; that takes a call to Set.
    _refs.Btn.UpdateOnClick([this] { _tapCmd->Add().Set(*this); });
}

void UiBotPanelToggle::Set(EState state)
{
    _refs.IdleGO.SetActive(state == EState::Idle);
    _refs.CloseGO.SetActive(state == EState::Close);
    _refs.LockedGO.SetActive(state == EState::Locked);
}
}
