/*
 * Supplies the upgrade-specific parts of a shared shop tab system: which upgrade a purchase event
 * refers to, and how its item is redrawn. The injected signals and services are inherited, as none
 * is declared here.
 */
#pragma once

#include "Game/Features/Shop/Systems/UiShopTabSystem.h"
#include "Game/Features/Upgrades/UpgradesEvents.h"
#include "Game/Features/Upgrades/UpgradesService.h"
#include "Game/UI/Shop/UiShopTabs.h"

namespace Game::inline Features::inline Upgrades::inline Systems
{
// Keeps the shop's upgrades tab up to date.
class UiUpgradesSystem final
    : public UiShopAreaTabSystem<UiShopUpgradesTab, UpgradesService, ConfigUpgrade, UpgradePurchasedEv>
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;

private:
    // Dereferences Config, so the event must have been filled by Set.
    const ConfigUpgrade& GetPurchased(const UpgradePurchasedEv& ev) const override { return *ev.Config; }
    void UpdateLvl(const ConfigUpgrade& upgrade) override;

    VESK_INJECT(UiUpgradesSystem, _tabShownEv, _purchasedEv, _msChangedEv, _areaChangedEv, _service, _areaService,
                _moneyService);
};
}
