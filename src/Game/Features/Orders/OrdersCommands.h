#pragma once

#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Orders::inline Commands
{
// Takes a pended order into an active slot.
struct OrderTakeCmd : Vesk::IVeskEntrySignal
{
    void Set(int id) { Id = id; }

    int Id = 0;
};

// Turns a pended order away.
struct OrderCancelCmd : Vesk::IVeskEntrySignal
{
    void Set(int id) { Id = id; }

    int Id = 0;
};

// Starts the repair of an active order.
struct OrderRepairStartCmd : Vesk::IVeskEntrySignal
{
    void Set(int id, bool isByStaff)
    {
        Id = id;
        IsByStaff = isByStaff;
    }

    int Id = 0;
    bool IsByStaff = false;
};
}
