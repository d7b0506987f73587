#pragma once

#include "Game/Configs/ConfigTraitBonus.h"

#include <vector>

namespace Game::inline Configs
{
// A bonus bought with soft money, which stays behind at relocation.
struct ConfigUpgrade : ConfigTraitBonus
{
    int MaxLvl() const { return static_cast<int>(CostMsByLvl.size()) - 1; }

    // Entry n is the price of level n; entry 0 is never charged.
    std::vector<float> CostMsByLvl;
};
BOOST_DESCRIBE_STRUCT(ConfigUpgrade, (ConfigTraitBonus), (CostMsByLvl))
}
