#pragma once

#include <cstddef>
#include <vector>

namespace Vesk::inline Common
{
// The part of VeskSet that is the same for every entry type, and so is compiled once.
class VeskSetBase
{
public:
    VeskSetBase(const VeskSetBase&) = delete;
    VeskSetBase& operator=(const VeskSetBase&) = delete;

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

    void Remove(int ptr);

    void Clear()
    {
        _entriesCount = 0;
        _releasedPtrs.clear();
    }

protected:
    // How arrays of the entry type are made and freed.
    struct EntryType
    {
        std::size_t Size;
        void* (*NewBlock)(int count);
        void (*DeleteBlock)(void* block);
    };

    VeskSetBase(int baseCapacity, int ptrsOffset, EntryType entryType);
    ~VeskSetBase();

    void* Entry(int ptr) const { return _entries[ptr - _ptrsOffset]; }
    void* CheckedEntry(int ptr) const;

private:
    int TakeReleased()
    {
        const int ptr = _releasedPtrs.back();
        _releasedPtrs.pop_back();
        return ptr;
    }

    void AddBlock(int count);

    int _ptrsOffset;
    int _capacity = 0;
    int _entriesCount = 0;
    std::vector<void*> _entries;
    std::vector<int> _releasedPtrs;
    std::vector<void*> _blocks;
    EntryType _entryType;
};
}
