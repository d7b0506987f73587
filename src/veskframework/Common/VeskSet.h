#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Vesk::inline Common
{
// A store of value entries addressed by int pointers, which hands out the last released slot first.
// It never clears an entry and never moves one: growth adds a block, so references survive an Add.
template <class T>
class VeskSet
{
public:
    VeskSet(int baseCapacity, int ptrsOffset) : _ptrsOffset(ptrsOffset) { AddBlock(std::max(baseCapacity, 1)); }

    int Capacity() const { return _capacity; }

    // The slot holds whatever was last written into it.
    int Add()
    {
        if (!_releasedPtrs.empty())
            return TakeReleased();
        if (_entriesCount == _capacity) [[unlikely]]
            AddBlock(_capacity);
        return _entriesCount++ + _ptrsOffset;
    }

    // Throws std::out_of_range for a pointer outside the storage.
    T& Get(int ptr) { return *_entries.at(ptr - _ptrsOffset); }
    const T& Get(int ptr) const { return *_entries.at(ptr - _ptrsOffset); }
    // Unchecked, for a pointer that Add handed out.
    T& operator[](int ptr) { return *_entries[ptr - _ptrsOffset]; }

    void Remove(int ptr) { _releasedPtrs.push_back(ptr); }

    void Clear()
    {
        _entriesCount = 0;
        _releasedPtrs.clear();
    }

private:
    int TakeReleased()
    {
        const int ptr = _releasedPtrs.back();
        _releasedPtrs.pop_back();
        return ptr;
    }

    void AddBlock(int size)
    {
        _entries.reserve(_capacity + size);
        _releasedPtrs.reserve(_capacity + size);
        T* const block = _blocks.emplace_back(std::make_unique<T[]>(size)).get();
        for (int i = 0; i < size; ++i)
            _entries.push_back(block + i);
        _capacity += size;
    }

    int _ptrsOffset;
    int _capacity = 0;
    int _entriesCount = 0;
    std::vector<T*> _entries;
    std::vector<int> _releasedPtrs;
    std::vector<std::unique_ptr<T[]>> _blocks;
};
}
