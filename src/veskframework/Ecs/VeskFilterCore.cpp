/*
 * Maintains the list of entities that match one filter, with a map from id to list index. The
 * constructor tests the living entities, and later component events add or remove single ones.
 * During an iteration these events are queued, since they would shift the list under the cursor.
 */
#include "veskframework/Ecs/VeskFilterCore.h"

#include <algorithm>
#include <utility>

namespace Vesk::inline Ecs
{
VeskFilterCore::VeskFilterCore(const VeskEntities& entities, VeskCompPools incCompsPools, VeskCompPools excCompsPools)
    : _incCompsPools(std::move(incCompsPools)), _excCompsPools(std::move(excCompsPools))
{
    for (const VeskEnt ent : entities.GetAllAlive())
        TryAddEntity(ent);
}

void VeskFilterCore::OnIncCompAddedOrExcRemoved(VeskEnt ent)
{
    if (_goingIteratorsCount > 0)
        _delayedOps.push_back({true, ent});
    else
        TryAddEntity(ent);
}

void VeskFilterCore::OnIncCompRemovedOrExcAdded(VeskEnt ent)
{
    if (_goingIteratorsCount > 0)
        _delayedOps.push_back({false, ent});
    else
        TryRemoveEntity(ent);
}

void VeskFilterCore::EndIteration()
{
    // With two nested iterations, the inner end leaves a count of 1 and replays nothing.
    if (--_goingIteratorsCount > 0)
        return;

    for (const auto& [isTryAdd, ent] : _delayedOps)
    {
        // The fit is tested only now, so a component added and removed again within the loop adds
        // no entity.
        if (isTryAdd)
            TryAddEntity(ent);
        else
            TryRemoveEntity(ent);
    }
    _delayedOps.clear();
}

void VeskFilterCore::Clear()
{
    _entities.clear();
    _delayedOps.clear();
    _entityIdToIdx.Clear();
}

bool VeskFilterCore::IsSuitable(VeskEnt ent) const
{
    const auto has = [ent](const IVeskCompPoolInternal* pool) { return pool->Has(ent); };
    return std::ranges::all_of(_incCompsPools, has) && std::ranges::none_of(_excCompsPools, has);
}

void VeskFilterCore::TryAddEntity(VeskEnt ent)
{
    if (_entityIdToIdx.Has(ent.Id()) || !IsSuitable(ent))
        return;

    _entityIdToIdx.Set(ent.Id(), static_cast<int>(_entities.size()));
    _entities.push_back(ent);
}

void VeskFilterCore::TryRemoveEntity(VeskEnt ent)
{
    if (!_entityIdToIdx.Has(ent.Id()))
        return;

    const int index = _entityIdToIdx.Get(ent.Id());
    // Removing index 0 from A, B, C leaves C, B. If the entity is itself last, the next line maps
    // it again, so its entry is erased at the end.
    _entities[index] = _entities.back();
    _entityIdToIdx.Set(_entities[index].Id(), index);
    _entities.pop_back();
    _entityIdToIdx.Remove(ent.Id());
}
}
