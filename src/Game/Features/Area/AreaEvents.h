#pragma once

#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Area::inline Events
{
// The business relocated, and all that belongs to an area started afresh.
struct AreaChangedEv : Vesk::IVeskEntrySignal
{
};

// The area's overall progress, or that of its stands, changed.
struct AreaProgressChangedEv : Vesk::IVeskEntrySignal
{
};
}
