#pragma once

#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Staff::inline Events
{
// The player or a staff member became busy or free.
struct StaffStateChangedEv : Vesk::IVeskEntrySignal
{
};
}
