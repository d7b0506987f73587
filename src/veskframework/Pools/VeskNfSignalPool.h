#pragma once

#include "veskframework/Pools/VeskPool.h"

#include <type_traits>
#include <vector>

namespace Vesk::inline Pools
{
template <class T>
class VeskNfSignalPool;

// The reader of a next-frame signal: IsEmpty, Count, range-for, GetAny, Remove and RemoveAll.
template <class T>
class IVeskNfSignalRead : public VeskPool<T>
{
    friend VeskNfSignalPool<T>;
    IVeskNfSignalRead() = default;
};

// The writer of a next-frame signal. It is only ever a part of its pool, so it needs no virtual call to reach it.
template <class T>
class IVeskNfSignalWrite
{
public:
    IVeskNfSignalWrite(const IVeskNfSignalWrite&) = delete;
    IVeskNfSignalWrite& operator=(const IVeskNfSignalWrite&) = delete;

    // The entry is not cleared: a field left unset keeps the value of an earlier signal.
    T& AddNf() { return static_cast<VeskNfSignalPool<T>&>(*this).AddNf(); }

private:
    friend VeskNfSignalPool<T>;
    IVeskNfSignalWrite() = default;
    ~IVeskNfSignalWrite() = default;
};

// The pool of a next-frame signal: entries are parked until the frame boundary, then readable until the next one.
template <class T>
class VeskNfSignalPool final : public IVeskNfSignalRead<T>, public IVeskNfSignalWrite<T>
{
    static_assert(std::is_base_of_v<IVeskEntryNfSignal, T>, "a next-frame signal derives from IVeskEntryNfSignal");

public:
    T& AddNf()
    {
        this->_needsNextFrame = true;
        return this->_entries.Get(_nextFramePtrs.emplace_back(this->_entries.Add()));
    }

    void OnNextFrame() override
    {
        if (_nextFramePtrs.empty())
            Clear();
        else
            PromoteParked();
    }

    void Clear() override
    {
        VeskPool<T>::Clear();
        _nextFramePtrs.clear();
    }

private:
    void PromoteParked()
    {
        for (const int entryPtr : this->AliveEntriesPtrs())
            this->ReleaseEntry(entryPtr);
        this->SetAliveEntriesPtrs(_nextFramePtrs);
        _nextFramePtrs.clear();
    }

    std::vector<int> _nextFramePtrs;
};
}
