#pragma once

#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Traits::inline Events
{
// The trait values were rebuilt.
struct TraitsChangedEv : Vesk::IVeskEntrySignal
{
};
}
