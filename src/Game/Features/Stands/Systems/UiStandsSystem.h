/*
 * Ties the stands tab to the shared shop tab base, which supplies the injected members and leaves
 * it to this class to say which stand a purchase concerns and what a row shows.
 */
#pragma once

#include "Game/Features/Shop/Systems/UiShopTabSystem.h"
#include "Game/Features/Stands/StandsEvents.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/UI/Shop/UiShopTabs.h"

namespace Game::inline Features::inline Stands::inline Systems
{
// Keeps the shop's stands tab up to date.
class UiStandsSystem final : public UiShopAreaTabSystem<UiShopStandsTab, StandsService, ConfigStand, StandPurchasedEv>
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;

private:
    // ev.Stand must be set, as it is dereferenced unchecked.
    const ConfigStand& GetPurchased(const StandPurchasedEv& ev) const override { return *ev.Stand; }
    void UpdateLvl(const ConfigStand& stand) override;

    VESK_INJECT(UiStandsSystem, _tabShownEv, _purchasedEv, _msChangedEv, _areaChangedEv, _service, _areaService,
                _moneyService);
};
}
