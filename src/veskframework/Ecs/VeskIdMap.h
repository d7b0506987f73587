/*
 * Keeps a vector indexed by entity id, in which -1 marks an id without an entry.
 */
#pragma once

#include "veskframework/Common/VeskArrayHelper.h"

#include <algorithm>
#include <vector>

namespace Vesk::inline Ecs
{
// Maps entity ids to indexes in constant time.
class VeskIdMap
{
public:
    bool Has(int id) const { return id < std::ssize(_indexes) && _indexes[id] != NONE; }
    // Gives -1 for an unset id inside the vector and throws std::out_of_range past its end.
    int Get(int id) const { return _indexes.at(id); }

    void Set(int id, int index)
    {
        VeskArrayHelper::ResizeOnDemand(_indexes, id, NONE);
        _indexes[id] = index;
    }

    void Remove(int id) { _indexes.at(id) = NONE; }
    void Clear() { std::ranges::fill(_indexes, NONE); }

private:
    static constexpr int NONE = -1;

    std::vector<int> _indexes = {NONE};
};
}
