/*
 * Holds the figures of one stand: public ones that are read directly, and private coefficients
 * that are reached through two curves, one for the price of a level and one for the income
 * multiplier.
 */
#pragma once

#include "Game/Configs/ConfigDetailId.h"
#include "engine/locales/LocalizedString.h"

#include <boost/describe/class.hpp>

namespace Game::inline Configs
{
// A repair stand of an area, with the price and the handling of its detail kind.
class ConfigStand : public ConfigAsset
{
public:
    float GetLvlCostMs(int star, int lvl) const;
    float GetIncomeMult(int star, int lvl) const;

    // Not owned: ConfigsCtx keeps the ids, and they are compared by address.
    const ConfigDetailId* DetailId = nullptr;
    float DetailCostMs = 0;
    float DetailRepairDuration = 0;
    int DetailStorageCount = 0;
    int DetailMaxCountInOrder = 0;
    float BuildCostMs = 0;
    Engine::LocalizedString NameLocStr;

private:
    friend class ConfigChecks;

    // The price is max(1, StarMult * star) * (Base + K * X^lvl). With Base 10, K 5, X 2 and
    // StarMult 1.5, star 2 and level 3 give 3 * (10 + 40) = 150.
    float _lvlCostBase = 0;
    float _lvlCostK = 0;
    float _lvlCostX = 0;
    float _lvlCostStarMult = 0;
    // The multiplier is PerLvl * lvl * max(1, star^PerStar) + 1. With 0.1 and 2, star 3 and level
    // 5 give 0.1 * 5 * 9 + 1 = 5.5.
    float _incomeMultPerLvl = 0;
    float _incomeMultPerStar = 0;

    BOOST_DESCRIBE_CLASS(ConfigStand, (),
                         (DetailId, DetailCostMs, DetailRepairDuration, DetailStorageCount, DetailMaxCountInOrder,
                          BuildCostMs, NameLocStr),
                         (),
                         (_lvlCostBase, _lvlCostK, _lvlCostX, _lvlCostStarMult, _incomeMultPerLvl, _incomeMultPerStar))
};
}
