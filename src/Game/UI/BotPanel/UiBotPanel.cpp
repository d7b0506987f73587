/*
 * Passes the panel's init, show and hide on to its toggles, in the order that Toggles lists them.
 */
#include "Game/UI/BotPanel/UiBotPanel.h"

namespace Game::inline UI::inline BotPanel
{
void UiBotPanel::InitPanel(ICtxForUi& ctx)
{
    for (UiBotPanelToggle* toggle : Toggles())
        toggle->Init(ctx);
}

void UiBotPanel::OnPreShow()
{
    for (UiBotPanelToggle* toggle : Toggles())
        toggle->OnShow();
}

void UiBotPanel::OnPreHide()
{
    for (UiBotPanelToggle* toggle : Toggles())
        toggle->OnHide();
}

std::array<UiBotPanelToggle*, 5> UiBotPanel::Toggles() const
{
    // A toggle missing here would never get its tap handler.
    return {&ActiveOrders(), &PendedOrders(), &Storage(), &Shop(), &Merge()};
}
}
