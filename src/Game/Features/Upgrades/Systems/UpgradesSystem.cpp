/*
 * Handles one purchase command per run: it checks the upgrade and the money, takes the payment,
 * raises the level and then refreshes the traits.
 */
#include "Game/Features/Upgrades/Systems/UpgradesSystem.h"

namespace Game::inline Features::inline Upgrades::inline Systems
{
void UpgradesSystem::Run()
{
    if (_purchaseCmd->IsEmpty())
        return;

    const ConfigUpgrade& upgrade = *_purchaseCmd->GetAny().Config;
    if (!_upgradesService->Has(upgrade) || _upgradesService->IsMaxLvl(upgrade))
        return;

    const float cost = _upgradesService->GetNextLvlCostMs(upgrade);
    if (cost > _moneyService->Ms())
        return;

    _moneyService->ChangeMs(-cost, ESource::Upgrade, *_msChangedEv);
    const int oldLvl = _upgradesService->GetLvl(upgrade);
    _upgradesService->IncLvl(upgrade);
    _purchasedEv->Add().Set(upgrade, oldLvl, oldLvl + 1);
    // Comes after IncLvl, so that the values are combined from the new level.
    _traitsService->UpdateValues(*_traitsChangedEv);
}
}
