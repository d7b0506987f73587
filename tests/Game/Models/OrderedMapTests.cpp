/*
 * Checks that the map iterates in the order of adding and that failed calls leave it unchanged.
 */
#include "Game/Models/OrderedMap.h"

#include <gmock/gmock.h>

namespace Game
{
namespace
{
using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsEntriesInTheOrderOfAdding)
{
    OrderedMap<std::string, int> map{{"tyre", 1}, {"oil", 2}, {"brake", 3}};

    map.Set("tyre", 4);
    EXPECT_TRUE(map.Remove("oil"));
    EXPECT_FALSE(map.Remove("oil"));
    // Setting tyre kept its place, but the removed oil returns at the end, starting from 0.
    map.GetOrAdd("oil") += 5;

    EXPECT_THAT(map, ElementsAre(Pair("tyre", 4), Pair("brake", 3), Pair("oil", 5)));
}

TEST(OrderedMap, RefusesMissingAndDuplicateKeys)
{
    OrderedMap<int, int> map{{1, 10}};

    EXPECT_THROW(map.At(2), std::out_of_range);
    EXPECT_THROW(map.Add(1, 20), std::invalid_argument);
    EXPECT_EQ(map.GetOr(2, -1), -1);
    // Neither the failed calls nor GetOr may have added or changed an entry.
    EXPECT_THAT(map, ElementsAre(Pair(1, 10)));
}
}
}
