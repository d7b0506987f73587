/*
 * Extends the shared shop tab base with signals for bought techs and changed hard money. No area
 * signal is needed, as the techs outlast every area.
 */
#pragma once

#include "Game/Features/Shop/Systems/UiShopTabSystem.h"
#include "Game/Features/Techs/TechsEvents.h"
#include "Game/Features/Techs/TechsService.h"
#include "Game/UI/Shop/UiShopTabs.h"

namespace Game::inline Features::inline Techs::inline Systems
{
// Keeps the shop's techs tab up to date.
class UiTechsSystem final : public UiShopTabSystem<UiShopTechsTab, TechsService>
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // Rewrites the level, value and cost of one row together.
    void UpdateLvl(const ConfigTech& tech);

    Vesk::IVeskSignalRead<TechPurchasedEv>* _purchasedEv = nullptr;
    Vesk::IVeskSignalRead<MhChangedEv>* _mhChangedEv = nullptr;
    VESK_INJECT(UiTechsSystem, _tabShownEv, _purchasedEv, _mhChangedEv, _service, _moneyService);
};
}
