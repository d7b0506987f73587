/*
 * Keeps entities, component pools and filters in step. A pool reports a change through OnCompAdded
 * or OnCompRemoved, which pass it only to the filters indexed under that type. Destroying an
 * entity or clearing the world bypasses these callbacks and updates pools and filters directly.
 */
#include "veskframework/Ecs/VeskEcs.h"

namespace Vesk::inline Ecs
{
namespace
{
constexpr int ENTITIES_BASE_CAPACITY = 16;
}

VeskEcs::VeskEcs() : _entities(ENTITIES_BASE_CAPACITY) {}

VeskEcs::~VeskEcs() = default;

void VeskEcs::DestroyEnt(VeskEnt entity)
{
    if (!IsEntAlive(entity))
        return;

    // The entity has to be alive until this loop ends: Has answers false for a dead one, and its
    // components would stay behind.
    for (const auto& pool : _compPools.All())
    {
        if (pool->Has(entity))
            pool->RemoveWithoutCb(entity);
    }
    for (auto& [types, core] : _filtersCores)
        core.OnIncCompRemovedOrExcAdded(entity);
    _entities.Destroy(entity);
}

void VeskEcs::Clear()
{
    _entities.Clear();
    for (const auto& pool : _compPools.All())
        pool->Clear();
    for (auto& [types, core] : _filtersCores)
        core.Clear();
}

VeskFilterCore& VeskEcs::GetFilterCore(const CompTypes& included, const CompTypes& excluded)
{
    const auto [entry, isNew] =
        _filtersCores.try_emplace({included, excluded}, _entities, GetPools(included), GetPools(excluded));
    VeskFilterCore& core = entry->second;
    if (!isNew)
        return core;

    // A std::map never moves its elements, so these pointers stay valid as more filters are added.
    for (const std::type_index type : included)
        _incCompToFilters[type].push_back(&core);
    for (const std::type_index type : excluded)
        _excCompToFilters[type].push_back(&core);
    return core;
}

VeskCompPools VeskEcs::GetPools(const CompTypes& types) const
{
    VeskCompPools pools;
    for (const std::type_index type : types)
        pools.push_back(&_compPools.Get(type));
    return pools;
}

void VeskEcs::OnCompAdded(std::type_index type, VeskEnt ent)
{
    for (VeskFilterCore* core : _incCompToFilters[type])
        core->OnIncCompAddedOrExcRemoved(ent);
    // Gaining an excluded type ends a match: an entity with A that gains C leaves the filter for A
    // without C.
    for (VeskFilterCore* core : _excCompToFilters[type])
        core->OnIncCompRemovedOrExcAdded(ent);
}

void VeskEcs::OnCompRemoved(std::type_index type, VeskEnt ent)
{
    for (VeskFilterCore* core : _incCompToFilters[type])
        core->OnIncCompRemovedOrExcAdded(ent);
    for (VeskFilterCore* core : _excCompToFilters[type])
        core->OnIncCompAddedOrExcRemoved(ent);
}
}
