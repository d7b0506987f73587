#pragma once

#include "veskframework/Common/VeskArrayHelper.h"
#include "veskframework/Pools/IVeskPoolInternal.h"

#include <span>
#include <vector>

namespace Vesk::inline Pools
{
// What a pool does whatever its entry type: the alive list, the running loops and the changes queued during them.
class VeskPoolBase : public IVeskPoolInternal
{
public:
    static constexpr int INNERMOST_LOOP = -1;

    ~VeskPoolBase() override;

    int Count() const { return _aliveCount; }
    bool IsEmpty() const { return _aliveCount == 0; }

    // Removes the entry on which the loop at that level stands, once the outermost loop has ended.
    void Remove(int iteratorLevel = INNERMOST_LOOP);
    void RemoveAll();

protected:
    VeskPoolBase();

    void OnNextFrame() override {}
    void Clear() override
    {
        _aliveCount = 0;
        _delayedOps.clear();
        _needsNextFrame = false;
    }

    virtual void OnAliveEntryAdded(int /*entryPtr*/) {}
    virtual void OnAliveEntryRemoved(int /*entryPtr*/) {}
    virtual void ReleaseEntry(int entryPtr) = 0;

    bool IsIterating() const { return _goingIteratorsCount != 0; }
    std::span<int> AliveEntriesPtrs() { return std::span(_alivePtrs).first(_aliveCount); }
    void SetAliveEntriesPtrs(std::span<const int> entryPtrs);
    int AliveEntryPtr(int position) const { return _alivePtrs[position]; }
    int FirstEntryPtr() const;
    int CurrentEntryPtr(int iteratorLevel) const;
    void ThrowIfSortingInLoop() const;

    void AddSafe(int entryPtr)
    {
        if (IsIterating()) [[unlikely]]
            AddDelayedOp(true, entryPtr);
        else
            AddUnsafe(entryPtr);
    }
    void RemoveSafe(int entryPtr);

    // Returns the level of the new loop, which stands on the first entry.
    int OnEnumeratorStart()
    {
        VeskArrayHelper::ResizeOnDemand(_cursorByLevel, _goingIteratorsCount);
        _cursorByLevel[_goingIteratorsCount] = 0;
        return _goingIteratorsCount++;
    }
    void SetCursor(int iteratorLevel, int position) { _cursorByLevel[iteratorLevel] = position; }
    void OnEnumeratorEnd()
    {
        if (--_goingIteratorsCount == 0 && !_delayedOps.empty()) [[unlikely]]
            ApplyDelayedOps();
    }

private:
    // An add or a remove that waits for the outermost loop to end.
    struct DelayedOp
    {
        bool IsAdd;
        int EntryPtr;
    };

    void AddUnsafe(int entryPtr)
    {
        VeskArrayHelper::ResizeOnDemand(_alivePtrs, _aliveCount);
        _alivePtrs[_aliveCount++] = entryPtr;
        OnAliveEntryAdded(entryPtr);
    }
    void RemoveUnsafe(int entryPtr);
    void AddDelayedOp(bool isAdd, int entryPtr);
    void ApplyDelayedOps();

    int _aliveCount = 0;
    int _goingIteratorsCount = 0;
    std::vector<int> _alivePtrs = {0};
    std::vector<int> _cursorByLevel = {0};
    std::vector<DelayedOp> _delayedOps;
};
}
