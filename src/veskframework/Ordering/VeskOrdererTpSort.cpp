/*
 * Orders items by depth-first search over their predecessor links. Sort may be called several
 * times with the same result and visit states; when it meets a cycle, ThrowOnCyclic searches again
 * to name the items in it. ThrowOnFinalCheck tests a finished order without using the search.
 */
#include "veskframework/Ordering/VeskOrdererTpSort.h"

#include "veskframework/Ordering/VeskOrdererSortingException.h"

#include <algorithm>

namespace Vesk::inline Ordering::VeskOrdererTpSort
{
namespace
{
// Returns false on meeting an item still being placed, which means a cycle. If B needs A and the
// items are B, A, the call for B appends A and then B, and the later call for A adds nothing.
bool TryPlace(std::type_index item, const VeskTypeLinks& itemToPrevItems, VisitStates& states, VeskTypes& result)
{
    if (const auto [state, isNew] = states.try_emplace(item, true); !isNew)
        return !state->second;

    for (const std::type_index prev : itemToPrevItems.Get(item))
    {
        if (!TryPlace(prev, itemToPrevItems, states, result))
            return false;
    }
    // Looked up anew, because inserts made by the recursion may rehash the map and invalidate
    // iterators.
    states[item] = false;
    result.push_back(item);
    return true;
}

// The path from the item that closes a cycle back to the given one; empty when there is no cycle.
VeskTypes FindCycle(std::type_index item, const VeskTypeLinks& itemToPrevItems, VisitStates& states)
{
    if (const auto [state, isNew] = states.try_emplace(item, true); !isNew)
        return state->second ? VeskTypes{item} : VeskTypes{};

    for (const std::type_index prev : itemToPrevItems.Get(item))
    {
        if (VeskTypes cycle = FindCycle(prev, itemToPrevItems, states); !cycle.empty())
        {
            // If A and B need each other, a search from A returns A, B, A.
            cycle.push_back(item);
            return cycle;
        }
    }
    states[item] = false;
    return {};
}
}

void Sort(int systemsPriority, const VeskTypes& items, const VeskTypeLinks& itemToPrevItems,
          VisitStates& itemToVisitState, VeskTypes& result)
{
    for (const std::type_index item : items)
    {
        if (TryPlace(item, itemToPrevItems, itemToVisitState, result))
            continue;
        // Searches with fresh states, since the failed attempt left items marked as being placed.
        ThrowOnCyclic(items, itemToPrevItems, "", systemsPriority);
        throw VeskOrdererSortingException("", systemsPriority);
    }
}

void ThrowOnCyclic(const VeskTypes& items, const VeskTypeLinks& itemToPrevItems, const std::string& errorDesc,
                   std::optional<int> systemsPriority)
{
    // Self-links are checked first, so that they are reported as such and not as a cycle with one
    // item twice.
    for (const std::type_index item : itemToPrevItems.Keys())
    {
        if (Contains(itemToPrevItems.Get(item), item))
            throw VeskOrdererSortingException(errorDesc, systemsPriority, item);
    }

    VisitStates states;
    for (const std::type_index item : items)
    {
        if (const VeskTypes cycle = FindCycle(item, itemToPrevItems, states); !cycle.empty())
            throw VeskOrdererSortingException(errorDesc, systemsPriority, {}, cycle);
    }
}

void ThrowOnFinalCheck(const VeskTypes& items, const VeskTypeLinks& itemToPrevItems)
{
    for (auto item = items.begin(); item != items.end(); ++item)
    {
        for (const std::type_index prev : itemToPrevItems.Get(*item))
        {
            // Only later positions are searched, so a predecessor absent from the list passes.
            if (std::find(item + 1, items.end(), prev) != items.end())
                throw VeskOrdererSortingException("final check", 0, {}, {}, prev, *item, items);
        }
    }
}
}
