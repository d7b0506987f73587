/*
 * Hands out typed views of pools that are stored behind one untyped interface. Each getter names a
 * pool template and an entry type; GetPool turns the entry type into a key and the pair into a
 * factory, GetOrAddPool finds or creates the pool, and a cast restores its concrete type before it
 * is returned as a narrower view. The reader and the writer of one entry type therefore share a
 * pool, whichever is asked for first.
 */
#pragma once

#include "veskframework/Common/VeskTypeMap.h"
#include "veskframework/Pools/VeskDataPool.h"
#include "veskframework/Pools/VeskNfSignalPool.h"
#include "veskframework/Pools/VeskSignalPool.h"

namespace Vesk::inline Pools
{
// The registry of one pool per entry type, each created on first request in the kind that the request implies.
class VeskPoolsContext
{
public:
    template <class T>
    IVeskSignalRead<T>& GetSignalRead()
    {
        return GetPool<VeskSignalPool, T>();
    }

    template <class T>
    IVeskSignalWrite<T>& GetSignalWrite()
    {
        return GetPool<VeskSignalPool, T>();
    }

    template <class T>
    IVeskNfSignalRead<T>& GetNfSignalRead()
    {
        return GetPool<VeskNfSignalPool, T>();
    }

    template <class T>
    IVeskNfSignalWrite<T>& GetNfSignalWrite()
    {
        return GetPool<VeskNfSignalPool, T>();
    }

    template <class T>
    IVeskDataGet<T>& GetDataGetter()
    {
        return GetPool<VeskDataPool, T>();
    }

    template <class T>
    IVeskDataFull<T>& GetDataFull()
    {
        return GetPool<VeskDataPool, T>();
    }

    // Get points a field at the view that its type names: pools.Get(_takeCmd).
    template <class T>
    void Get(IVeskSignalRead<T>*& read)
    {
        read = &GetSignalRead<T>();
    }

    template <class T>
    void Get(IVeskSignalWrite<T>*& write)
    {
        write = &GetSignalWrite<T>();
    }

    template <class T>
    void Get(IVeskNfSignalRead<T>*& read)
    {
        read = &GetNfSignalRead<T>();
    }

    template <class T>
    void Get(IVeskNfSignalWrite<T>*& write)
    {
        write = &GetNfSignalWrite<T>();
    }

    template <class T>
    void Get(IVeskDataGet<T>*& getter)
    {
        getter = &GetDataGetter<T>();
    }

    template <class T>
    void Get(IVeskDataFull<T>*& full)
    {
        full = &GetDataFull<T>();
    }

    void OnNextFrame();
    void Clear();

private:
    using PoolFactory = std::unique_ptr<IVeskPoolInternal> (*)();

    // Throws std::bad_cast when T already has a pool of another kind.
    template <template <class> class TPool, class T>
    TPool<T>& GetPool()
    {
        // The lambda captures nothing, so it converts to the plain function pointer that the
        // non-template GetOrAddPool takes.
        const PoolFactory create = [] { return std::unique_ptr<IVeskPoolInternal>(new TPool<T>); };
        // The key holds the entry type but not the kind of pool, so a request for a next-frame
        // signal of T would also find an existing per-frame pool of T. The checked cast is what
        // tells the two apart.
        return dynamic_cast<TPool<T>&>(GetOrAddPool(typeid(T), create));
    }

    IVeskPoolInternal& GetOrAddPool(std::type_index entryType, PoolFactory create);

    VeskTypeMap<IVeskPoolInternal> _pools;
};
}
