#pragma once

#include "Game/Configs/ConfigTechs.h"
#include "Game/Features/Traits/TraitBonusServiceBase.h"

namespace Game::inline Features::inline Techs
{
// The techs, bought with hard money and kept for the whole game.
class TechsService final : public TraitBonusServiceBase<ConfigTech>
{
public:
    // Throws std::out_of_range at the maximum level.
    int GetNextLvlCostMh(const ConfigTech& config) const { return config.CostMhByLvl.at(GetLvl(config) + 1); }

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;
};
}
