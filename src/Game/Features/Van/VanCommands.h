#pragma once

#include "Game/Configs/ConfigDetailId.h"
#include "Game/Features/Van/EVanCargoAddMode.h"
#include "veskframework/Pools/VeskEntries.h"

#include <optional>

namespace Game::inline Features::inline Van::inline Commands
{
// Loads the van with units of one detail kind, or with all that an order needs.
struct VanCargoAddCmd : Vesk::IVeskEntrySignal
{
    void Set(const ConfigDetailId& id, EVanCargoAddMode mode)
    {
        Id = &id;
        Mode = mode;
        OrderId.reset();
    }

    void Set(int orderId)
    {
        Id = nullptr;
        Mode.reset();
        OrderId = orderId;
    }

    const ConfigDetailId* Id = nullptr;
    std::optional<EVanCargoAddMode> Mode;
    std::optional<int> OrderId;
};

// Unloads one unit of a detail kind, or the whole cargo when the kind is null.
struct VanCargoRemoveCmd : Vesk::IVeskEntrySignal
{
    void Set(const ConfigDetailId* id) { Id = id; }

    const ConfigDetailId* Id = nullptr;
};

// Pays for the cargo and sends the van off.
struct VanSendCmd : Vesk::IVeskEntrySignal
{
};
}
