/*
 * Keeps entries in blocks that stay where they are, and a table with the address of each entry, so
 * that a lookup takes one step and growth moves only the table.
 */
#include "veskframework/Common/VeskSetBase.h"

#include <algorithm>

namespace Vesk::inline Common
{
VeskSetBase::VeskSetBase(int baseCapacity, int ptrsOffset, EntryType entryType)
    : _ptrsOffset(ptrsOffset), _entryType(entryType)
{
    // At least one entry, because Add grows by the current capacity and could not grow from zero.
    AddBlock(std::max(baseCapacity, 1));
}

VeskSetBase::~VeskSetBase()
{
    for (void* block : _blocks)
        _entryType.DeleteBlock(block);
}

void VeskSetBase::Remove(int ptr)
{
    // A pointer must be released only once per Add, or the same slot would be handed out twice.
    _releasedPtrs.push_back(ptr);
}

void* VeskSetBase::CheckedEntry(int ptr) const
{
    // A pointer below the offset gives a negative index, which converts to a huge unsigned one and
    // so throws too.
    return _entries.at(ptr - _ptrsOffset);
}

void VeskSetBase::AddBlock(int count)
{
    // Reserved first, so that nothing can throw once the block exists.
    _blocks.reserve(_blocks.size() + 1);
    _entries.reserve(_capacity + count);
    // Room for all slots at once, so that Remove need not allocate.
    _releasedPtrs.reserve(_capacity + count);

    auto* const block = static_cast<std::byte*>(_blocks.emplace_back(_entryType.NewBlock(count)));
    for (int i = 0; i < count; ++i)
        _entries.push_back(block + i * _entryType.Size);
    _capacity += count;
}
}
