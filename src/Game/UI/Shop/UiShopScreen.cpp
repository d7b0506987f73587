/*
 * Runs the shop's tabs: a click on a tab button writes a switch command, and the tab changes when
 * ShowTab is called. The current tab is remembered while the screen is hidden, and OnPreShow then
 * shows it. Ids are resolved to a tab, its button and its indicator through GetPage.
 */
#include "Game/UI/Shop/UiShopScreen.h"

#include "veskframework/Pools/VeskPoolsContext.h"

#include <array>
#include <stdexcept>

namespace Game::inline UI::inline Shop
{
namespace
{
constexpr std::array ALL_TABS{EShopTabId::Stands, EShopTabId::Upgrades, EShopTabId::Techs};
}

std::optional<EShopTabId> UiShopScreen::CurrTabId() const
{
    return _currTab ? std::optional(_currTab->Id()) : std::nullopt;
}

void UiShopScreen::ShowTab(EShopTabId id)
{
    UiShopTabBase& tab = IdToTab(id);
    if (IsShown())
    {
        // Showing the current tab again hides it first, so its hide and show hooks still run in
        // pairs.
        if (_currTab)
            _currTab->Hide();
        tab.Show();
    }

    _currTab = &tab;
    // The current tab's button is disabled: with Upgrades current, Stands and Techs stay
    // clickable.
    for (const EShopTabId other : ALL_TABS)
        GetPage(other).Btn.SetEnabled(other != id);
}

void UiShopScreen::InitScreen(ICtxForUi& ctx)
{
    ctx.VeskPools().Get(_switchCmd);
    for (const EShopTabId id : ALL_TABS)
    {
        IdToTab(id).Init(ctx);
        GetPage(id).Btn.UpdateOnClick([this, id] { _switchCmd->Add().Set(id); });
    }
}

void UiShopScreen::OnPreShow()
{
    if (_currTab)
        _currTab->Show();
    for (const EShopTabId id : ALL_TABS)
        GetPage(id).Indicator.OnShow();
}

void UiShopScreen::OnPreHide()
{
    if (_currTab)
        _currTab->Hide();
    for (const EShopTabId id : ALL_TABS)
        GetPage(id).Indicator.OnHide();
}

UiShopScreen::Page UiShopScreen::GetPage(EShopTabId id) const
{
    switch (id)
    {
    case EShopTabId::Stands:
        return {_refs.StandsTab, _refs.StandsTabBtn, _refs.StandsIndicator};
    case EShopTabId::Upgrades:
        return {_refs.UpgradesTab, _refs.UpgradesTabBtn, _refs.UpgradesIndicator};
    case EShopTabId::Techs:
        return {_refs.TechsTab, _refs.TechsTabBtn, _refs.TechsIndicator};
    }
    throw std::invalid_argument(std::to_string(static_cast<int>(id)) + " is not supported");
}
}
