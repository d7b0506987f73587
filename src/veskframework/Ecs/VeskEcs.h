#pragma once

#include "veskframework/Common/VeskTypeMap.h"
#include "veskframework/Ecs/VeskCompPool.h"
#include "veskframework/Ecs/VeskFilter.h"

#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace Vesk::inline Ecs
{
// The entity world: entities, a pool for each component type, and the filters that follow them.
class VeskEcs
{
public:
    VeskEcs();
    VeskEcs(const VeskEcs&) = delete;
    VeskEcs& operator=(const VeskEcs&) = delete;
    ~VeskEcs();

    VeskEnt CreateEnt() { return _entities.Create(); }
    bool IsEntAlive(VeskEnt entity) const { return _entities.IsAlive(entity); }
    // Ignores a handle that is not alive.
    void DestroyEnt(VeskEnt entity);
    // Ends every entity. Pools and filters stay usable.
    void Clear();

    template <class T>
    IVeskCompGet<T>& GetCompGetter()
    {
        return GetPool<T>();
    }

    template <class T>
    IVeskCompFull<T>& GetCompFull()
    {
        return GetPool<T>();
    }

    template <class TFilter>
    TFilter GetFilter()
    {
        TFilter filter;
        filter._core =
            &GetFilterCore(RegisterPools(typename TFilter::Included{}), RegisterPools(typename TFilter::Excluded{}));
        return filter;
    }

private:
    using CompTypes = std::set<std::type_index>;
    using FiltersByComp = std::unordered_map<std::type_index, std::vector<VeskFilterCore*>>;

    template <class T>
    VeskCompPool<T>& GetPool()
    {
        return static_cast<VeskCompPool<T>&>(_compPools.GetOrAdd(typeid(T), [this] {
            return std::make_unique<VeskCompPool<T>>(_entities, std::bind_front(&VeskEcs::OnCompAdded, this),
                                                     std::bind_front(&VeskEcs::OnCompRemoved, this));
        }));
    }

    template <class... TComps>
    CompTypes RegisterPools(VeskCompTypes<TComps...>)
    {
        (GetPool<TComps>(), ...);
        return {typeid(TComps)...};
    }

    VeskFilterCore& GetFilterCore(const CompTypes& included, const CompTypes& excluded);
    VeskCompPools GetPools(const CompTypes& types) const;
    void OnCompAdded(std::type_index type, VeskEnt ent);
    void OnCompRemoved(std::type_index type, VeskEnt ent);

    VeskEntities _entities;
    VeskTypeMap<IVeskCompPoolInternal> _compPools;
    // Keyed by the included and excluded types themselves: hashes of different sets could collide.
    std::map<std::pair<CompTypes, CompTypes>, VeskFilterCore> _filtersCores;
    FiltersByComp _incCompToFilters;
    FiltersByComp _excCompToFilters;
};
}
