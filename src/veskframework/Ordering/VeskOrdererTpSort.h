#pragma once

#include "veskframework/Ordering/VeskTypeLinks.h"

#include <optional>
#include <string>

namespace Vesk::inline Ordering::VeskOrdererTpSort
{
// True while an item's predecessors are being placed, false once it is placed.
using VisitStates = std::unordered_map<std::type_index, bool>;

// Appends each item to result, after those of its predecessors that are not there yet.
void Sort(int systemsPriority, const VeskTypes& items, const VeskTypeLinks& itemToPrevItems,
          VisitStates& itemToVisitState, VeskTypes& result);

void ThrowOnCyclic(const VeskTypes& items, const VeskTypeLinks& itemToPrevItems, const std::string& errorDesc,
                   std::optional<int> systemsPriority);

void ThrowOnFinalCheck(const VeskTypes& items, const VeskTypeLinks& itemToPrevItems);
}
