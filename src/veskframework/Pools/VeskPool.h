#pragma once

#include "veskframework/Common/VeskSet.h"
#include "veskframework/Pools/VeskEntries.h"
#include "veskframework/Pools/VeskPoolBase.h"

#include <algorithm>
#include <iterator>

namespace Vesk::inline Pools
{
// Entries of one type, read with range-for. Loops nest, and each sees the list as it was when the outermost began.
// What every reader may do is public; the views of each kind of pool open up the rest.
template <class T>
class VeskPool : public VeskPoolBase
{
public:
    // One running loop. It cannot be copied, so the loop ends exactly once, however its body is left.
    class Enumerator
    {
    public:
        // A loop over an empty pool, by far the most common, runs no body and so needs no level.
        explicit Enumerator(VeskPool& owner) : _owner(owner), _aliveCount(owner.Count())
        {
            if (_aliveCount != 0)
                _level = _owner.OnEnumeratorStart();
        }
        Enumerator(const Enumerator&) = delete;
        Enumerator& operator=(const Enumerator&) = delete;
        ~Enumerator()
        {
            if (_aliveCount != 0)
                _owner.OnEnumeratorEnd();
        }

        T& operator*() const { return _owner._entries[_owner.AliveEntryPtr(_cursor)]; }
        void operator++() { _owner.SetCursor(_level, ++_cursor); }
        bool operator==(std::default_sentinel_t) const { return _cursor >= _aliveCount; }

    private:
        VeskPool& _owner;
        int _aliveCount;
        int _level = 0;
        int _cursor = 0;
    };

    Enumerator begin() { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

    // The first entry; throws when there is none.
    T& GetAny() { return _entries.Get(FirstEntryPtr()); }
    const T& GetAny() const { return _entries.Get(FirstEntryPtr()); }

protected:
    T& Add()
    {
        const int entryPtr = _entries.Add();
        T& entry = _entries[entryPtr];
        entry = T{};
        AddSafe(entryPtr);
        return entry;
    }

    // comp returns a negative number when its first entry goes before its second.
    template <class TComparison>
    void Sort(TComparison comp)
    {
        ThrowIfSortingInLoop();
        // Sorting a copy leaves the list whole if comp throws.
        const std::span<int> alivePtrs = AliveEntriesPtrs();
        std::vector<int> sorted(alivePtrs.begin(), alivePtrs.end());
        std::ranges::stable_sort(sorted, [&](int a, int b) { return comp(_entries.Get(a), _entries.Get(b)) < 0; });
        std::ranges::copy(sorted, alivePtrs.begin());
    }

    void Clear() override
    {
        _entries.Clear();
        VeskPoolBase::Clear();
    }

    void ReleaseEntry(int entryPtr) final { _entries.Remove(entryPtr); }

    VeskSet<T> _entries{2, 0};
};
}
