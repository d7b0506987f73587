/*
 * Changes a pool's list of alive entries at once when no loop runs, and otherwise queues adds and
 * removes until the outermost loop ends. The cursors of the running loops tell which entry a
 * removal by level means.
 */
#include "veskframework/Pools/VeskPoolBase.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Vesk::inline Pools
{
VeskPoolBase::VeskPoolBase() = default;

VeskPoolBase::~VeskPoolBase() = default;

void VeskPoolBase::Remove(int iteratorLevel)
{
    AddDelayedOp(false, CurrentEntryPtr(iteratorLevel));
}

void VeskPoolBase::RemoveAll()
{
    if (IsIterating())
        throw std::runtime_error("RemoveAll must not be used during iteration");
    Clear();
}

// Replaces the list without releasing the old entries or calling the added and removed hooks, so
// the caller must release them first.
void VeskPoolBase::SetAliveEntriesPtrs(std::span<const int> entryPtrs)
{
    _aliveCount = static_cast<int>(entryPtrs.size());
    VeskArrayHelper::ResizeOnDemand(_alivePtrs, _aliveCount);
    std::ranges::copy(entryPtrs, _alivePtrs.begin());
}

int VeskPoolBase::FirstEntryPtr() const
{
    // The list holds an element even when no entry is alive, so front() alone would return a stale
    // number.
    if (IsEmpty())
        throw std::runtime_error("Signal is empty!");
    return _alivePtrs.front();
}

int VeskPoolBase::CurrentEntryPtr(int iteratorLevel) const
{
    const int maxLevel = _goingIteratorsCount - 1;
    if (iteratorLevel < INNERMOST_LOOP || iteratorLevel > maxLevel)
        throw std::out_of_range(fmt::format("current max level is {}, but {} passed", maxLevel, iteratorLevel));

    // With two nested loops maxLevel is 1: -1 and 1 pick the inner loop, 0 the outer. With no
    // loop, -1 passes the range check and level stays -1, hence the next test.
    const int level = iteratorLevel == INNERMOST_LOOP ? maxLevel : iteratorLevel;
    if (level < 0 || _cursorByLevel[level] >= _aliveCount)
        throw std::out_of_range("no loop stands on an entry");
    return _alivePtrs[_cursorByLevel[level]];
}

void VeskPoolBase::ThrowIfSortingInLoop() const
{
    if (IsIterating())
        throw std::runtime_error("Sorting during foreach loop is not allowed");
}

void VeskPoolBase::RemoveSafe(int entryPtr)
{
    if (IsIterating())
        AddDelayedOp(false, entryPtr);
    else
        RemoveUnsafe(entryPtr);
}

// The last entry fills the gap, so a removal changes the order: taking 4 out of 4, 7, 9 leaves 9,
// 7.
void VeskPoolBase::RemoveUnsafe(int entryPtr)
{
    const std::span<int> alivePtrs = AliveEntriesPtrs();
    const auto position = std::ranges::find(alivePtrs, entryPtr);
    // One entry may be queued for removal twice.
    if (position == alivePtrs.end())
        return;

    *position = alivePtrs.back();
    --_aliveCount;
    ReleaseEntry(entryPtr);
    OnAliveEntryRemoved(entryPtr);
}

void VeskPoolBase::AddDelayedOp(bool isAdd, int entryPtr)
{
    _delayedOps.push_back({isAdd, entryPtr});
}

void VeskPoolBase::ApplyDelayedOps()
{
    // Queue order matters: a removal applied before the add of the same entry would find nothing,
    // and the entry would stay.
    for (const DelayedOp& op : _delayedOps)
    {
        if (op.IsAdd)
            AddUnsafe(op.EntryPtr);
        else
            RemoveUnsafe(op.EntryPtr);
    }
    _delayedOps.clear();
}
}
