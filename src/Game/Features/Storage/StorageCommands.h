#pragma once

#include "Game/Features/Van/EVanCargoAddMode.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Storage::inline Commands
{
// Chooses how many units a tap on the storage screen loads.
struct StorageModeSwitchCmd : Vesk::IVeskEntrySignal
{
    void Set(EVanCargoAddMode mode) { Mode = mode; }

    EVanCargoAddMode Mode{};
};
}
