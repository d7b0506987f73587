/*
 * MsChangedEv brings the stands and upgrades marks up to date, and MhChangedEv the techs mark.
 * Showing a marked techs tab clears its mark and starts a hold kept in _isTechsReleasing. Each
 * change passes through Indicate, which redraws the toggle too.
 */
#include "Game/Features/Shop/Systems/UiShopIndicatorSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "Game/UI/UiCtx.h"

#include <utility>

namespace Game::inline Features::inline Shop::inline Systems
{
void UiShopIndicatorSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    const UiCtx& ui = ICtxForSystems::From(initData).Ui();
    _toggle = &ui.GetPanel<UiBotPanel>().Shop();
    _screen = &ui.GetScreen<UiShopScreen>();
}

void UiShopIndicatorSystem::Run()
{
    if (!_msChangedEv->IsEmpty())
    {
        Indicate(EShopTabId::Stands, _isStandsIndicating, ShouldIndicateStands());
        Indicate(EShopTabId::Upgrades, _isUpgradesIndicating, ShouldIndicateUpgrades());
    }

    if (!_mhChangedEv->IsEmpty())
        UpdateTechs();

    for (const ShopTabShownEv& ev : *_shopTabShownEv)
    {
        // An unmarked techs tab starts no hold, so a tech that becomes affordable later still
        // lights the mark.
        if (ev.Id != EShopTabId::Techs || !_isTechsIndicating)
            continue;
        _isTechsReleasing = true;
        Indicate(EShopTabId::Techs, _isTechsIndicating, false);
    }
}

void UiShopIndicatorSystem::UpdateTechs()
{
    // Take a single tech at 10, seen with 12 in hand: a drop to 11 keeps the hold, 9 ends it, and
    // a later rise to 10 lights the mark again.
    if (_isTechsReleasing)
        _isTechsReleasing = ShouldIndicateTechs();
    else
        Indicate(EShopTabId::Techs, _isTechsIndicating, ShouldIndicateTechs());
}

void UiShopIndicatorSystem::Indicate(EShopTabId id, bool& flag, bool isOn)
{
    // The flag is stored before the toggle's mark is worked out from all three, and an unchanged
    // value leaves the UI alone.
    if (std::exchange(flag, isOn) == isOn)
        return;

    _screen->SetIndicator(id, isOn);
    _toggle->SetIndicator(_isStandsIndicating || _isUpgradesIndicating || _isTechsIndicating);
}
}
