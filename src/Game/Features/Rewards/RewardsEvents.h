#pragma once

#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Rewards::inline Events
{
// Every icon of the granted rewards has landed.
struct RewardsGrantedEv : Vesk::IVeskEntrySignal
{
};
}
