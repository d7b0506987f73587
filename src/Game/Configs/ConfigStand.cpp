/*
 * Works out a stand's level price and income multiplier from its coefficients, each scaled by a
 * star factor that is at least 1.
 */
#include "Game/Configs/ConfigStand.h"

#include <algorithm>
#include <cmath>

namespace Game::inline Configs
{
namespace
{
float Power(double base, double exponent)
{
    return static_cast<float>(std::pow(base, exponent));
}
}

float ConfigStand::GetLvlCostMs(int star, int lvl) const
{
    // Without the floor, star 0 would make every level free.
    const float starFactor = std::max(1.0f, _lvlCostStarMult * static_cast<float>(star));
    return starFactor * (_lvlCostBase + _lvlCostK * Power(_lvlCostX, lvl));
}

float ConfigStand::GetIncomeMult(int star, int lvl) const
{
    const float starFactor = std::max(1.0f, Power(star, _incomeMultPerStar));
    // The added 1 leaves income unchanged at level 0.
    return _incomeMultPerLvl * static_cast<float>(lvl) * starFactor + 1;
}
}
