/*
 * Checks how a data pool hands out and withdraws handles to its entries. The pool and the getter
 * come from one pools context, so stepping a frame or clearing the context acts on the same
 * entries. Changes made with no loop running apply at once, while those queued inside a loop wait
 * until its iterators are gone.
 */
#include "veskframework/ErrorOf.h"
#include "veskframework/Pools/VeskPoolsContext.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace Vesk
{
namespace
{
struct Crate : IVeskEntryData
{
    int Weight = 0;
};

struct Barrel : IVeskEntryData
{
};

class DataPool : public testing::Test
{
protected:
    VeskDataPtr AddCrate(int weight)
    {
        VeskDataPtr ptr;
        _crates.Add(ptr).Weight = weight;
        return ptr;
    }

    VeskPoolsContext _pools;
    IVeskDataFull<Crate>& _crates = _pools.GetDataFull<Crate>();
};

TEST_F(DataPool, EntryOutlivesFramesUntilItIsRemoved)
{
    const VeskDataPtr ptr = AddCrate(5);
    _pools.OnNextFrame();
    EXPECT_EQ(_pools.GetDataGetter<Crate>().Get(ptr).Weight, 5);

    _crates.Remove(ptr);
    EXPECT_EQ(ErrorOf([&] { _crates.Get(ptr); }), "ptr is invalid");

    const VeskDataPtr successor = AddCrate(6);
    // The second Remove with the old handle must do nothing, even if the successor now sits where
    // the old entry was.
    _crates.Remove(ptr);
    EXPECT_FALSE(_crates.IsPtrValid(ptr));
    EXPECT_EQ(_crates.Get(successor).Weight, 6);
}

TEST_F(DataPool, AbsentDefaultAndForeignHandlesAreNotValid)
{
    AddCrate(1);
    VeskDataPtr barrel;
    _pools.GetDataFull<Barrel>().Add(barrel);

    EXPECT_FALSE(_crates.IsPtrValid(std::nullopt));
    EXPECT_FALSE(_crates.IsPtrValid(VeskDataPtr()));
    EXPECT_FALSE(_crates.IsPtrValid(barrel));
    EXPECT_EQ(ErrorOf([&] { _crates.Get(std::nullopt); }), "ptr is null");
}

TEST_F(DataPool, LoopsGiveHandlesByLevelAndDelayChanges)
{
    const VeskDataPtr first = AddCrate(1);
    const VeskDataPtr second = AddCrate(2);
    {
        // Both iterators stay alive to the end of the block, giving level 0 for the outer and 1
        // for the inner, so level 2 is refused. Add with a handle throws here, whereas Add without
        // one is queued.
        const auto outer = _crates.begin();
        auto inner = _crates.begin();
        ++inner;
        EXPECT_EQ(_crates.GetPtr(0), first);
        EXPECT_EQ(_crates.GetPtr(), second);
        EXPECT_EQ(ErrorOf([&] { _crates.GetPtr(2); }), "current max level is 1, but 2 passed");
        EXPECT_EQ(ErrorOf([&] { AddCrate(0); }), "is not supported during iteration");

        _crates.Add().Weight = 3;
        _crates.Remove(first);
        EXPECT_TRUE(_crates.IsPtrValid(first));
    }

    EXPECT_FALSE(_crates.IsPtrValid(first));
    EXPECT_EQ(_crates.Count(), 2);
    EXPECT_EQ(_crates.GetAny().Weight, 3);
}

TEST_F(DataPool, NoStaleHandleComesBackAfterQueuedChangesOrClear)
{
    std::unordered_set<VeskDataPtr> stale;
    for (int round = 0; round < 12; ++round)
    {
        if (round % 4 == 0)
        {
            _pools.Clear();
            AddCrate(0);
            AddCrate(0);
        }

        for ([[maybe_unused]] const Crate& crate : _crates)
        {
            for (const VeskDataPtr ptr : stale)
                ASSERT_FALSE(_crates.IsPtrValid(ptr)) << "round " << round;
            ASSERT_TRUE(_crates.IsPtrValid(_crates.GetPtr()));
        }
        for ([[maybe_unused]] const Crate& crate : _crates)
        {
            // Two handles go stale in each of 12 rounds, so 24 distinct values at the end show
            // that none of them was issued twice, not even after Clear.
            stale.insert(_crates.GetPtr());
            _crates.Remove();
            _crates.Add();
        }
    }
    EXPECT_EQ(stale.size(), 24u);
}
}
}
