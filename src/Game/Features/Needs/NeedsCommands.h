#pragma once

#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline Needs::inline Commands
{
// Buys the entry of ConfigNeeds::Options at that index.
struct NeedOptionApplyCmd : Vesk::IVeskEntrySignal
{
    void Set(int optionIdx) { OptionIdx = optionIdx; }

    int OptionIdx = 0;
};
}
