#pragma once

#include "veskframework/Ecs/IVeskComp.h"
#include "veskframework/Ecs/VeskEntities.h"
#include "veskframework/Ecs/VeskIdMap.h"

#include <vector>

namespace Vesk::inline Ecs
{
using VeskCompPools = std::vector<const IVeskCompPoolInternal*>;

// The entities that have every included component and no excluded one, shared by all filters of those types.
// Changes made during an iteration wait until the outermost one ends.
class VeskFilterCore
{
public:
    VeskFilterCore(const VeskEntities& entities, VeskCompPools incCompsPools, VeskCompPools excCompsPools);

    const std::vector<VeskEnt>& Entities() const { return _entities; }

    void OnIncCompAddedOrExcRemoved(VeskEnt ent);
    void OnIncCompRemovedOrExcAdded(VeskEnt ent);
    void BeginIteration() { ++_goingIteratorsCount; }
    void EndIteration();
    void Clear();

private:
    // A membership change that waits for the outermost iteration to end.
    struct DelayedOp
    {
        bool IsTryAdd;
        VeskEnt Entity;
    };

    bool IsSuitable(VeskEnt ent) const;
    void TryAddEntity(VeskEnt ent);
    void TryRemoveEntity(VeskEnt ent);

    VeskCompPools _incCompsPools;
    VeskCompPools _excCompsPools;
    std::vector<VeskEnt> _entities;
    VeskIdMap _entityIdToIdx;
    std::vector<DelayedOp> _delayedOps;
    int _goingIteratorsCount = 0;
};
}
