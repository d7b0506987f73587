#pragma once

#include "Game/Configs/ConfigDetailId.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Storage::inline Events
{
// The stored count of a detail kind changed.
struct StorageCountChangedEv : Vesk::IVeskEntrySignal
{
    void Set(const ConfigDetailId& id, int delta)
    {
        Id = &id;
        Delta = delta;
    }

    const ConfigDetailId* Id = nullptr;
    int Delta = 0;
};
}
