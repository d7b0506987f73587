#pragma once

#include "Game/Configs/ConfigTraitBonus.h"

#include <string_view>
#include <vector>

namespace Game::inline Configs
{
// A bonus bought with hard money, which lasts the whole game.
struct ConfigTech : ConfigTraitBonus
{
    int MaxLvl() const { return static_cast<int>(CostMhByLvl.size()) - 1; }

    // Entry n is the price of level n; entry 0 is never charged.
    std::vector<int> CostMhByLvl;
};
BOOST_DESCRIBE_STRUCT(ConfigTech, (ConfigTraitBonus), (CostMhByLvl))

// Every tech of the game.
struct ConfigTechs : ConfigAsset
{
    // Throws std::out_of_range when no tech has the id.
    const ConfigTech& Get(std::string_view id) const;

    std::vector<ConfigTech> All;
};
BOOST_DESCRIBE_STRUCT(ConfigTechs, (), (All))
}
