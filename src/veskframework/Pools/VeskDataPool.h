#pragma once

#include "veskframework/Pools/VeskDataPtr.h"
#include "veskframework/Pools/VeskPool.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Vesk::inline Pools
{
// A data pool without the right to add.
template <class T>
class IVeskDataGet : public VeskPool<T>
{
public:
    using VeskPool<T>::Remove;
    using VeskPool<T>::Sort;

    // The handle of the entry on which the loop at that level stands.
    virtual VeskDataPtr GetPtr(int iteratorLevel = VeskPoolBase::INNERMOST_LOOP) const = 0;
    virtual bool IsPtrValid(std::optional<VeskDataPtr> ptr) const = 0;
    virtual T& Get(std::optional<VeskDataPtr> ptr) = 0;
    // Ignores a handle that is not valid.
    virtual void Remove(VeskDataPtr ptr) = 0;
};

// A data pool with every right.
template <class T>
class IVeskDataFull : public IVeskDataGet<T>
{
public:
    using VeskPool<T>::Add;

    // Refused during a loop, where a new entry has no handle yet.
    virtual T& Add(VeskDataPtr& ptr) = 0;
};

// Entries that outlive the frame, addressed by handles that go stale with their entry.
template <class T>
class VeskDataPool final : public IVeskDataFull<T>
{
    static_assert(std::is_base_of_v<IVeskEntryData, T>, "a data entry derives from IVeskEntryData");

public:
    using VeskPool<T>::Add;
    using VeskPool<T>::OnNextFrame;
    using VeskPool<T>::Remove;

    VeskDataPtr GetPtr(int iteratorLevel = VeskPoolBase::INNERMOST_LOOP) const override
    {
        return MakePtr(this->CurrentEntryPtr(iteratorLevel));
    }

    bool IsPtrValid(std::optional<VeskDataPtr> ptr) const override
    {
        if (!ptr || ptr->_entryPtr >= std::ssize(_slots))
            return false;
        return _slots[ptr->_entryPtr].IsAlive && *ptr == MakePtr(ptr->_entryPtr);
    }

    T& Get(std::optional<VeskDataPtr> ptr) override
    {
        if (!ptr)
            throw std::runtime_error("ptr is null");
        if (!IsPtrValid(ptr))
            throw std::runtime_error("ptr is invalid");
        return this->_entries.Get(ptr->_entryPtr);
    }

    void Remove(VeskDataPtr ptr) override
    {
        if (IsPtrValid(ptr))
            this->RemoveSafe(ptr._entryPtr);
    }

    T& Add(VeskDataPtr& ptr) override
    {
        if (this->IsIterating())
            throw std::runtime_error("is not supported during iteration");
        T& entry = Add();
        ptr = MakePtr(this->AliveEntriesPtrs().back());
        return entry;
    }

    void Clear() override
    {
        VeskPool<T>::Clear();
        for (Slot& slot : _slots)
            slot.IsAlive = false;
    }

private:
    // The generation belongs to the entry's own slot and only ever rises, so no handle is made twice.
    struct Slot
    {
        int Gen = 0;
        bool IsAlive = false;
    };

    void OnAliveEntryAdded(int entryPtr) override
    {
        VeskArrayHelper::ResizeOnDemand(_slots, entryPtr);
        _slots[entryPtr] = {_slots[entryPtr].Gen + 1, true};
    }

    void OnAliveEntryRemoved(int entryPtr) override { _slots[entryPtr].IsAlive = false; }

    VeskDataPtr MakePtr(int entryPtr) const { return {typeid(T), _slots[entryPtr].Gen, entryPtr}; }

    std::vector<Slot> _slots = std::vector<Slot>(1);
};
}
