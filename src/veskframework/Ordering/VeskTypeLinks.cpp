/*
 * Stores links between types in insertion order and follows them directly or transitively, using
 * linear searches to keep out duplicates.
 */
#include "veskframework/Ordering/VeskTypeLinks.h"

#include <algorithm>

namespace Vesk::inline Ordering
{
void VeskTypeLinks::Add(std::type_index from, std::type_index to)
{
    VeskTypes& links = _links[from];
    // Links are never removed, so an empty list means a new key.
    if (links.empty())
        _keys.push_back(from);
    if (!Contains(links, to))
        links.push_back(to);
}

const VeskTypes& VeskTypeLinks::Get(std::type_index from) const
{
    // Static, so that the returned reference outlives the call.
    static const VeskTypes NONE;
    const auto found = _links.find(from);
    return found == _links.end() ? NONE : found->second;
}

VeskTypes VeskTypeLinks::GetTransitive(std::type_index from) const
{
    VeskTypes walked;
    Walk(from, walked);
    return walked;
}

void VeskTypeLinks::Walk(std::type_index from, VeskTypes& walked) const
{
    for (const std::type_index to : Get(from))
    {
        if (Contains(walked, to))
            continue;
        // Recorded before descending, so a cycle ends the walk: with links A to B and B to A,
        // walking from A gives B, A.
        walked.push_back(to);
        Walk(to, walked);
    }
}

bool Contains(const VeskTypes& types, std::type_index type)
{
    return std::ranges::find(types, type) != types.end();
}
}
