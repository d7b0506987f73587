/*
 * Limits loading by space and by money.
 */
#include "Game/Features/Van/CargoRules.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Game::inline Features::inline Van
{
int CargoRules::GetRoom(const ConfigDetailId& id) const
{
    const int vanRoom = Van.CargoCountMax() - Van.CargoCountCurr();
    // The cargo aboard will need storage room too: with room for 10 and 4 aboard, 6 remain.
    const int storageRoom = Storage.GetRoom(id) - Van.GetCount(id);
    return std::max(0, std::min(vanRoom, storageRoom));
}

int CargoRules::GetAffordableCount(const ConfigDetailId& id) const
{
    const float count = (Money.Ms() - Van.SendCostMs()) / Stands.GetConfig(id).DetailCostMs;
    // A detail price of zero gives an infinite or NaN quotient, which becomes 0.
    return std::isfinite(count) ? std::max(0, Engine::ToInt(count)) : 0;
}
}
