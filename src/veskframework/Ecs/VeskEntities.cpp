/*
 * Issues entity handles and tells live from stale ones by generation.
 */
#include "veskframework/Ecs/VeskEntities.h"

namespace Vesk::inline Ecs
{
bool VeskEntities::IsAlive(VeskEnt ent) const
{
    return ent.Gen() != 0 && ent.Id() < _set.Capacity() && _set.Get(ent.Id()).Gen == ent.Gen();
}

VeskEnt VeskEntities::Create()
{
    const int id = _set.Add();
    Slot& slot = _set.Get(id);
    slot.AliveIdx = static_cast<int>(_alive.size());
    // Generations are odd while alive and even while free: a fresh id starts at 1, ends at 2 and
    // returns as 3.
    _alive.push_back({id, ++slot.Gen});
    return _alive.back();
}

void VeskEntities::Destroy(VeskEnt ent)
{
    if (!IsAlive(ent))
        return;

    Slot& slot = _set.Get(ent.Id());
    const VeskEnt last = _alive.back();
    // The last living entity fills the gap, so its stored index must follow.
    _alive[slot.AliveIdx] = last;
    _set.Get(last.Id()).AliveIdx = slot.AliveIdx;
    _alive.pop_back();

    ++slot.Gen;
    _set.Remove(ent.Id());
}

void VeskEntities::Clear()
{
    for (const VeskEnt ent : _alive)
        ++_set.Get(ent.Id()).Gen;
    _alive.clear();
    _set.Clear();
}
}
