#pragma once

#include "Game/Configs/ConfigStand.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Stands::inline Commands
{
// Builds a stand, or raises it by one level.
struct StandPurchaseCmd : Vesk::IVeskEntrySignal
{
    void Set(const ConfigStand& stand) { Stand = &stand; }

    const ConfigStand* Stand = nullptr;
};
}
