#pragma once

#include "Game/Configs/ConfigUpgrade.h"
#include "Game/Features/ServicesFwd.h"
#include "Game/Features/Traits/TraitBonusServiceBase.h"

namespace Game::inline Features::inline Upgrades
{
// The current area's upgrades, bought with soft money.
class UpgradesService final : public TraitBonusServiceBase<ConfigUpgrade>
{
public:
    // Throws std::out_of_range at the maximum level.
    float GetNextLvlCostMs(const ConfigUpgrade& config) const { return config.CostMsByLvl.at(GetLvl(config) + 1); }

    void ResetUpgrades();

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    Vesk::VeskServiceLazy<AreaService> _areaService;
};
}
