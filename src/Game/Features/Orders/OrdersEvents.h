#pragma once

#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Orders::inline Events
{
// A new order waits to be taken.
struct OrderCreatedEv : Vesk::IVeskEntrySignal
{
    void Set(int id) { Id = id; }

    int Id = 0;
};

// An order became active.
struct OrderTakenEv : Vesk::IVeskEntrySignal
{
    void Set(int id) { Id = id; }

    int Id = 0;
};

// The player or a staff member began a repair.
struct OrderRepairStartedEv : Vesk::IVeskEntrySignal
{
    void Set(int id, bool isByStaff)
    {
        Id = id;
        IsByStaff = isByStaff;
    }

    int Id = 0;
    bool IsByStaff = false;
};

// An order was completed, was cancelled or timed out. Its id is no longer valid.
struct OrderRemovedEv : Vesk::IVeskEntrySignal
{
    void Set(int id, bool isCompleted)
    {
        Id = id;
        IsCompleted = isCompleted;
    }

    int Id = 0;
    bool IsCompleted = false;
};
}
