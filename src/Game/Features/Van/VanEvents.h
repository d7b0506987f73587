#pragma once

#include "Game/Configs/ConfigDetailId.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Van::inline Events
{
// The van's load of a detail kind changed.
struct VanCargoChangedEv : Vesk::IVeskEntrySignal
{
    void Set(const ConfigDetailId& id, int oldCount, int newCount)
    {
        Id = &id;
        OldCount = oldCount;
        NewCount = newCount;
    }

    const ConfigDetailId* Id = nullptr;
    int OldCount = 0;
    int NewCount = 0;
};

// The van left or came back.
struct VanStateChangedEv : Vesk::IVeskEntrySignal
{
};
}
