/*
 * Keeps the components of one type in a slot store and maps entity ids to slots. Add and Remove
 * check the handle, update store and map, and tell the callbacks, through which the world updates
 * its filters. RemoveWithoutCb and Clear stay silent, so their caller has to update the filters.
 */
#pragma once

#include "veskframework/Common/VeskSet.h"
#include "veskframework/Common/VeskTypeName.h"
#include "veskframework/Ecs/IVeskComp.h"
#include "veskframework/Ecs/VeskEntities.h"
#include "veskframework/Ecs/VeskIdMap.h"

#include <functional>
#include <stdexcept>

namespace Vesk::inline Ecs
{
using VeskCompCallback = std::function<void(std::type_index compType, VeskEnt ent)>;

// The components of one type, at most one for each entity.
template <class T>
class VeskCompPool final : public IVeskCompPoolInternal, public IVeskCompFull<T>
{
    static_assert(std::is_base_of_v<IVeskEntryComp, T>, "a component derives from IVeskEntryComp");

public:
    VeskCompPool(const VeskEntities& entities, VeskCompCallback cbAdded, VeskCompCallback cbRemoved)
        : _entities(entities), _cbAdded(std::move(cbAdded)), _cbRemoved(std::move(cbRemoved))
    {
    }

    bool Has(std::optional<VeskEnt> ent) const override
    {
        // The map knows only ids, so the generation must match too: once id 3 is reused, the old
        // handle 3-1 fails here although 3-3 has the component.
        return ent && _entityIdToPtr.Has(ent->Id()) && _entities.IsAlive(*ent);
    }

    T& Get(std::optional<VeskEnt> ent) override
    {
        ExpectPresent(ent);
        // Also rejects a dead handle, because Has includes the alive check.
        ExpectComponent(*ent);
        return _set.Get(_entityIdToPtr.Get(ent->Id()));
    }

    T& Add(std::optional<VeskEnt> ent) override
    {
        ExpectAlive(ent);
        if (Has(ent))
            throw std::runtime_error(ent->ToString() + " already has " + TypeName<T>());

        const int ptr = _set.Add();
        // Must precede the callback: a filter decides whether the entity fits by asking Has.
        _entityIdToPtr.Set(ent->Id(), ptr);
        _cbAdded(typeid(T), *ent);
        // A reused slot still holds its former values, so the new component is reset to defaults.
        return _set.Get(ptr) = T{};
    }

    T& AddOrGet(std::optional<VeskEnt> ent) override { return Has(ent) ? Get(ent) : Add(ent); }

    void Remove(std::optional<VeskEnt> ent) override
    {
        ExpectAlive(ent);
        ExpectComponent(*ent);
        // Goes before the callback, so that a filter excluding this type finds the component gone
        // and can take the entity in.
        RemoveWithoutCb(*ent);
        _cbRemoved(typeid(T), *ent);
    }

    bool TryRemove(std::optional<VeskEnt> ent) override
    {
        if (!Has(ent))
            return false;
        Remove(ent);
        return true;
    }

    void RemoveWithoutCb(VeskEnt ent) override
    {
        // The slot number has to be read before the map forgets it.
        _set.Remove(_entityIdToPtr.Get(ent.Id()));
        _entityIdToPtr.Remove(ent.Id());
    }

    void Clear() override
    {
        _set.Clear();
        _entityIdToPtr.Clear();
    }

private:
    static void ExpectPresent(std::optional<VeskEnt> ent)
    {
        if (!ent)
            throw std::runtime_error("ent is null");
    }

    void ExpectAlive(std::optional<VeskEnt> ent) const
    {
        ExpectPresent(ent);
        if (!_entities.IsAlive(*ent))
            throw std::runtime_error(ent->ToString() + " is not alive");
    }

    void ExpectComponent(VeskEnt ent) const
    {
        if (!Has(ent))
            throw std::runtime_error(ent.ToString() + " does not have " + TypeName<T>());
    }

    VeskSet<T> _set{1, 0};
    const VeskEntities& _entities;
    VeskCompCallback _cbAdded;
    VeskCompCallback _cbRemoved;
    VeskIdMap _entityIdToPtr;
};
}
