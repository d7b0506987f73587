#pragma once

#include "veskframework/Common/VeskSet.h"
#include "veskframework/Ecs/VeskEnt.h"

#include <vector>

namespace Vesk::inline Ecs
{
// The entity table. An id's generation rises when an entity takes it and again when that entity ends.
class VeskEntities
{
public:
    explicit VeskEntities(int baseCapacity) : _set(baseCapacity, 0) {}

    bool IsAlive(VeskEnt ent) const;
    const std::vector<VeskEnt>& GetAllAlive() const { return _alive; }

    VeskEnt Create();
    void Destroy(VeskEnt ent);
    void Clear();

private:
    // The state of one id, which the store keeps while the id is free.
    struct Slot
    {
        int Gen = 0;
        int AliveIdx = 0;
    };

    VeskSet<Slot> _set;
    std::vector<VeskEnt> _alive;
};
}
