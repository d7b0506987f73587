/*
 * Ties each toggle of the bottom panel to a screen type through one table of bindings. A tap finds
 * its binding by toggle and asks for the screen to be shown or hidden, while a shown or hidden
 * event finds it by screen type and refreshes the look.
 */
#include "Game/Features/BotPanel/Systems/UiBotPanelSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "Game/UI/Merge/UiMergeScreen.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "Game/UI/Orders/UiOrdersPendedScreen.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "Game/UI/Storage/UiStorageScreen.h"
#include "Game/UI/UiCtx.h"

#include <algorithm>

namespace Game::inline Features::inline BotPanel::inline Systems
{
void UiBotPanelSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    auto& panel = ICtxForSystems::From(initData).Ui().GetPanel<UiBotPanel>();
    panel.Show(false);
    // The last field tells whether the toggle is unlocked. The merge toggle has false, so it looks
    // locked and its taps do nothing.
    _bindings = {
        {&panel.ActiveOrders(), typeid(UiOrdersActiveScreen), true},
        {&panel.PendedOrders(), typeid(UiOrdersPendedScreen), true},
        {&panel.Storage(), typeid(UiStorageScreen), true},
        {&panel.Shop(), typeid(UiShopScreen), true},
        {&panel.Merge(), typeid(UiMergeScreen), false},
    };
    // Sets the first looks, which needs the table to be filled already.
    for (const Binding& binding : _bindings)
        TryUpdateToggle(binding.ScreenType);
}

void UiBotPanelSystem::Run()
{
    // One tap is handled per run, even if several are waiting.
    if (!_toggleTapCmd->IsEmpty())
        HandleTap(_toggleTapCmd->GetAny().Toggle);

    // Looks follow these events and not the tap itself, so a toggle changes once its screen has
    // been reported as shown or hidden.
    for (const ScreenShownEv& ev : *_screenShownEv)
        TryUpdateToggle(ev.ScreenType);
    for (const ScreenHiddenEv& ev : *_screenHiddenEv)
        TryUpdateToggle(ev.ScreenType);
}

void UiBotPanelSystem::HandleTap(const UiBotPanelToggle* toggle)
{
    const auto binding = std::ranges::find(_bindings, toggle, &Binding::Toggle);
    if (binding == _bindings.end() || !binding->IsUnlocked)
        return;

    if (_screensService->IsScreenShown(binding->ScreenType))
        _screenHideCmd->AddNf().Set(binding->ScreenType);
    else
        _screenShowCmd->AddNf().Set(binding->ScreenType, true);
}

void UiBotPanelSystem::TryUpdateToggle(std::type_index screenType)
{
    const auto binding = std::ranges::find(_bindings, screenType, &Binding::ScreenType);
    // Events arrive for screens without a toggle too, and those are passed over.
    if (binding != _bindings.end())
        binding->Toggle->Set(GetState(*binding));
}

UiBotPanelToggle::EState UiBotPanelSystem::GetState(const Binding& binding) const
{
    // Being shown outranks being locked: a locked toggle whose screen is open still gets the Close
    // look.
    if (_screensService->IsScreenShown(binding.ScreenType))
        return UiBotPanelToggle::EState::Close;
    return binding.IsUnlocked ? UiBotPanelToggle::EState::Idle : UiBotPanelToggle::EState::Locked;
}
}
