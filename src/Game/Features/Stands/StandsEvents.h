/*
 * Carries a stand's star and level from before and after a purchase, so a reader can tell a new
 * build or a new star from a plain raise.
 */
#pragma once

#include "Game/Configs/ConfigStand.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Stands::inline Events
{
// A stand was built (from level 0) or raised.
struct StandPurchasedEv : Vesk::IVeskEntrySignal
{
    void Set(const ConfigStand& stand, int oldStar, int oldLvl, int newStar, int newLvl)
    {
        // Only the address is kept, so the config must outlive the event.
        Stand = &stand;
        OldStar = oldStar;
        OldLvl = oldLvl;
        NewStar = newStar;
        NewLvl = newLvl;
    }

    const ConfigStand* Stand = nullptr;
    int OldStar = 0;
    int OldLvl = 0;
    int NewStar = 0;
    int NewLvl = 0;
};
}
