/*
 * Checks the random picks, list helpers and vector steps with small numbers that can be followed
 * by hand. DrawAt replaces chance by a fixed place in the range, so each draw has one known
 * result.
 */
#include "Game/Helpers/MathHelper.h"
#include "Game/Helpers/MiscExtensions.h"

#include <gmock/gmock.h>

namespace Game
{
namespace
{
using namespace MiscExtensions;
using testing::ElementsAre;

// Draws the same place in every range, from 0 for its start to 1 for its end.
class DrawAt final : public Engine::IRandom
{
public:
    explicit DrawAt(float place) : _place(place) {}

    // The upper bound is exclusive, so the end of the range is max - 1; the inner max keeps an
    // empty range from running backwards. Place 0.5 in 0 to 3 gives index 1.
    int Int(int min, int max) override { return Engine::RoundToInt(Float(min, std::max(min, max - 1))); }
    float Float(float min, float max) override { return Engine::Lerp(min, max, _place); }

private:
    float _place;
};

TEST(WeightedPick, GivesEachIndexItsShareOfTheSum)
{
    const std::vector<float> weights{0, 2, 0, 2};
    // The sum is 4, so 0.49 draws 1.96, still within index 1, while 0.5 draws 2 and passes on to
    // index 3. Entries of zero weight are never picked, even at the very start.
    for (const auto& [place, index] : {std::pair{0.0f, 1}, {0.49f, 1}, {0.5f, 3}, {1.0f, 3}})
    {
        DrawAt random(place);
        EXPECT_EQ(GetRandomIdxInWeightedSpread(weights, random), index) << place;
    }

    using Row = std::pair<char, float>;
    DrawAt random(0.3f);
    EXPECT_EQ(GetRandomIdxInWeightedSpread(std::vector<Row>{{'a', 1}, {'b', 2}, {'c', 1}}, random, &Row::second), 1);
    // With nothing to pick from the result is -1, not an exception.
    EXPECT_EQ(GetRandomIdxInWeightedSpread(std::vector<float>{}, random), -1);
}

TEST(Lists, GiveUpItemsUntilEmptyAndThenThrow)
{
    DrawAt middle(0.5f);
    std::vector<int> items{1, 2, 3};
    EXPECT_EQ(GetRandom(items, middle), 2);
    EXPECT_EQ(PopRandom(items, middle), 2);
    EXPECT_EQ(PopLast(items), 3);
    EXPECT_TRUE(Has(items, 1));
    EXPECT_EQ(PopFirst(items), 1);
    EXPECT_FALSE(Has(items, 1));

    EXPECT_THROW(GetRandom(items, middle), std::out_of_range);
    EXPECT_THROW(PopRandom(items, middle), std::out_of_range);
    EXPECT_THROW(PopFirst(items), std::out_of_range);
    EXPECT_THROW(PopLast(items), std::out_of_range);
}

TEST(Lists, AppendEveryCopyInTheDrawnOrder)
{
    DrawAt last(1);
    std::vector<int> items{9};
    AddRangeInRandomOrder(items, std::vector{1, 2}, 2, last);
    // The new items come out as if taken from the back of 1, 2, 1, 2; the 9 keeps its place.
    EXPECT_THAT(items, ElementsAre(9, 2, 1, 2, 1));
    EXPECT_EQ(CountOf(items, 2), 2);
}

TEST(Lists, NormalizeByTheSumTakenBeforehand)
{
    std::vector<float> spread{1, 3};
    NormalizeSpread(spread);
    // Were the sum taken anew after the first division, 3 would be divided by 3.25.
    EXPECT_THAT(spread, ElementsAre(0.25f, 0.75f));
}

TEST(Vectors, StepTowardsATargetWithoutPassingIt)
{
    // The distance is 6 across and 8 up, 10 in all, so a step of 5 covers exactly half.
    const Engine::Vec2 from{1, 1};
    const Engine::Vec2 to{7, 9};
    EXPECT_EQ(MathHelper::MoveTowardExt(from, to, 5).Position, Engine::Vec2(4, 5));
    EXPECT_FALSE(MathHelper::MoveTowardExt(from, to, 5).IsReached);
    EXPECT_TRUE(MathHelper::MoveTowardExt(from, to, 10).IsReached);
    EXPECT_EQ(MathHelper::GetValidStepTo(from, to, 5), Engine::Vec2(3, 4));
    // GetValidStepTo returns the offset, not the new position, and cuts it to the remaining way.
    EXPECT_EQ(MathHelper::GetValidStepTo(from, to, 50), Engine::Vec2(6, 8));
}
}
}
