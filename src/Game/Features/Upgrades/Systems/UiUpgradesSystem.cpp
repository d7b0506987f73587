/*
 * Binds the upgrades tab of the shop screen and writes an upgrade's level, value and next price
 * into its item.
 */
#include "Game/Features/Upgrades/Systems/UiUpgradesSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Upgrades::inline Systems
{
void UiUpgradesSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _tab = &ICtxForSystems::From(initData).Ui().GetScreen<UiShopScreen>().Upgrades();
    ResetAll();
}

void UiUpgradesSystem::UpdateLvl(const ConfigUpgrade& upgrade)
{
    // The cost lookup throws at the maximum level, so a maxed upgrade passes 0 instead.
    const float costMs = _service->IsMaxLvl(upgrade) ? 0 : _service->GetNextLvlCostMs(upgrade);
    _tab->GetItem(upgrade).SetLvl(_service->GetLvl(upgrade), _service->GetValue(upgrade), costMs);
}
}
