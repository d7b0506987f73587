/*
 * Pins down how slots are handed out, released and reused, and when the storage grows, because
 * callers keep indices and pointers into it. The last test covers the vector growth helper on its
 * own.
 */
#include "veskframework/Common/VeskSet.h"

#include "veskframework/Common/VeskArrayHelper.h"

#include <gmock/gmock.h>

namespace Vesk
{
namespace
{
using testing::ElementsAre;

TEST(VeskSet, ReusesTheLastReleasedSlotFirstWithItsContents)
{
    VeskSet<int> set(2, 100);
    EXPECT_THAT((std::vector{set.Add(), set.Add()}), ElementsAre(100, 101));
    set.Get(101) = 7;
    set.Remove(101);
    set.Remove(100);

    // Slots come back last released first, so 100 precedes 101. Then 102 is the first index not
    // used before.
    EXPECT_THAT((std::vector{set.Add(), set.Add(), set.Add()}), ElementsAre(100, 101, 102));
    EXPECT_EQ(set.Get(101), 7);
    EXPECT_EQ(set.Get(102), 0);
}

TEST(VeskSet, DoublesOnlyWhenFullAndMovesNoEntry)
{
    VeskSet<int> set(16, 0);
    const int* first = &set.Get(set.Add());
    for (int i = 1; i < 16; ++i)
        set.Add();
    EXPECT_EQ(set.Capacity(), 16);
    EXPECT_THROW(set.Get(16), std::out_of_range);
    EXPECT_THROW(set.Get(-1), std::out_of_range);

    set.Add();
    EXPECT_EQ(set.Capacity(), 32);
    EXPECT_EQ(&set.Get(0), first);
}

TEST(VeskSet, ClearStartsAgainFromTheFirstSlotAndKeepsContents)
{
    VeskSet<int> set(1, 0);
    set.Get(set.Add()) = 5;
    // The second Add finds the single slot taken and doubles the capacity to 2, which Clear then
    // leaves alone.
    set.Remove(set.Add());
    set.Clear();

    EXPECT_EQ(set.Add(), 0);
    EXPECT_EQ(set.Get(0), 5);
    EXPECT_EQ(set.Capacity(), 2);
}

TEST(VeskArrayHelper, GrowsToTwiceAnIndexThatDoesNotFit)
{
    std::vector array{7, 9};
    VeskArrayHelper::ResizeOnDemand(array, 1, -1);
    EXPECT_THAT(array, ElementsAre(7, 9));
    VeskArrayHelper::ResizeOnDemand(array, 2, -1);
    EXPECT_THAT(array, ElementsAre(7, 9, -1, -1));
    // Index 5 gives size 10, and without a filler the new places hold 0.
    VeskArrayHelper::ResizeOnDemand(array, 5);
    EXPECT_THAT(array, ElementsAre(7, 9, -1, -1, 0, 0, 0, 0, 0, 0));
}
}
}
