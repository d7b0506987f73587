#pragma once

namespace Vesk::inline Pools
{
// Marks a signal that is readable at once and discarded at the frame boundary.
struct IVeskEntrySignal
{
};

// Marks a signal that becomes readable at the next frame boundary and lives for one frame.
struct IVeskEntryNfSignal
{
};

// Marks an entry that stays in its pool until it is removed.
struct IVeskEntryData
{
};
}
