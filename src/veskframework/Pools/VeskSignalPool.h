#pragma once

#include "veskframework/Pools/VeskPool.h"

namespace Vesk::inline Pools
{
template <class T>
class VeskSignalPool;

// The reader of a per-frame signal: IsEmpty, Count, range-for, GetAny, Sort, Remove and RemoveAll.
template <class T>
class IVeskSignalRead : public VeskPool<T>
{
public:
    using VeskPool<T>::Sort;

private:
    friend VeskSignalPool<T>;
    IVeskSignalRead() = default;
};

// The writer of a per-frame signal. It is only ever a part of its pool, so it needs no virtual call to reach it.
template <class T>
class IVeskSignalWrite
{
public:
    IVeskSignalWrite(const IVeskSignalWrite&) = delete;
    IVeskSignalWrite& operator=(const IVeskSignalWrite&) = delete;

    // A new entry with default values, to be filled in place.
    T& Add() { return static_cast<VeskSignalPool<T>&>(*this).Add(); }

private:
    friend VeskSignalPool<T>;
    IVeskSignalWrite() = default;
    ~IVeskSignalWrite() = default;
};

// The pool of a per-frame signal: entries are readable at once and discarded at the frame boundary.
template <class T>
class VeskSignalPool final : public IVeskSignalRead<T>, public IVeskSignalWrite<T>
{
    static_assert(std::is_base_of_v<IVeskEntrySignal, T>, "a per-frame signal derives from IVeskEntrySignal");

public:
    using VeskPool<T>::Clear;

    T& Add()
    {
        this->_needsNextFrame = true;
        return VeskPool<T>::Add();
    }

    void OnNextFrame() override { Clear(); }
};
}
