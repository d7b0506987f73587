/*
 * Switches the indicator on the bottom panel's toggle for pended orders. Init finds the widgets
 * and takes the first value from the order list, then Run turns the frame's events into on or off
 * through Set. The checks in Run go in order, and a later one overrides an earlier one.
 */
#include "Game/Features/Orders/Systems/UiOrdersPendedIndicatorSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/AnySignal.h"
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void UiOrdersPendedIndicatorSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    const UiCtx& ui = ICtxForSystems::From(initData).Ui();
    _toggle = &ui.GetPanel<UiBotPanel>().PendedOrders();
    _screen = &ui.GetScreen<UiOrdersPendedScreen>();
    Set(HasOrders());
}

void UiOrdersPendedIndicatorSystem::Run()
{
    if (AnySignal(_areaChangedEv))
        return Set(false);

    if (AnySignal(_createdEv) && !_screen->IsShown())
        Set(true);
    if (AnySignal(_removedEv))
        Set(HasOrders());
    // Comes after the checks that can switch the indicator on, so opening the screen wins over an
    // order created in the same frame.
    if (WasShown<UiOrdersPendedScreen>(*_screenShownEv))
        Set(false);

    // Taking the last order empties the list without any of the events above.
    if (_isOn && !HasOrders())
        Set(false);
}

void UiOrdersPendedIndicatorSystem::Set(bool isOn)
{
    _isOn = isOn;
    _toggle->SetIndicator(isOn);
}
}
