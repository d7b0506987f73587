#pragma once

#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Area::inline Commands
{
// Relocates the business to the next area.
struct AreaChangeCmd : Vesk::IVeskEntrySignal
{
};
}
