#pragma once

#include "veskframework/Ecs/VeskEcs.h"
#include "veskframework/Pools/VeskPoolsContext.h"
#include "veskframework/Services/VeskServicesContext.h"

#include <concepts>

namespace Vesk::inline Injection
{
// Says for a field type which kind of object provides its value (Source) and how (Retrieve).
// A type without a specialisation is not injectable.
template <class TField>
struct VeskFieldSource
{
};

// A class that is only declared could not be told from one without a source, and its field would stay null.
template <class T>
struct VeskFieldSource<T*>
{
    static_assert(sizeof(T) > 0, "include the header of every service that the system's fields name");
    static_assert(!std::derived_from<T, VeskFilterBase>, "a system holds a filter by value");
};

template <std::derived_from<VeskServiceBase> TService>
struct VeskFieldSource<TService*>
{
    using Source = VeskServicesContext;
    static TService* Retrieve(Source& services) { return &services.Get<TService>(); }
};

template <class TView>
concept VeskPoolView = requires(VeskPoolsContext& pools, TView*& view)
{
    pools.Get(view);
};

template <VeskPoolView TView>
struct VeskFieldSource<TView*>
{
    using Source = VeskPoolsContext;
    static TView* Retrieve(Source& pools)
    {
        TView* view = nullptr;
        pools.Get(view);
        return view;
    }
};

template <>
struct VeskFieldSource<VeskEcs*>
{
    using Source = VeskEcs;
    static VeskEcs* Retrieve(Source& ecs) { return &ecs; }
};

template <class T>
struct VeskFieldSource<IVeskCompGet<T>*>
{
    using Source = VeskEcs;
    static IVeskCompGet<T>* Retrieve(Source& ecs) { return &ecs.GetCompGetter<T>(); }
};

template <class T>
struct VeskFieldSource<IVeskCompFull<T>*>
{
    using Source = VeskEcs;
    static IVeskCompFull<T>* Retrieve(Source& ecs) { return &ecs.GetCompFull<T>(); }
};

template <std::derived_from<VeskFilterBase> TFilter>
struct VeskFieldSource<TFilter>
{
    using Source = VeskEcs;
    static TFilter Retrieve(Source& ecs) { return ecs.GetFilter<TFilter>(); }
};
}
