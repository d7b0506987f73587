#pragma once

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
}
