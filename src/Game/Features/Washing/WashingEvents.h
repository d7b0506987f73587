#pragma once

#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Washing::inline Events
{
// A tap on the dirty car counted.
struct WashTapEv : Vesk::IVeskEntrySignal
{
};

// The car is clean.
struct WashCompletedEv : Vesk::IVeskEntrySignal
{
};
}
