/*
 * Pins down the edge cases of number conversion, random ranges and frame time.
 */
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace Engine
{
TEST(Math, FloatToIntSaturatesAndRoundsHalvesToEven)
{
    EXPECT_EQ(ToInt(-2.9f), -2);
    // The float is 2^31, one more than INT_MAX, so a plain cast would be undefined.
    EXPECT_EQ(ToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
}

TEST(Random, StaysInsideItsBounds)
{
    Random random(1);
    std::set<int> ints;
    float sum = 0;
    for (int i = 0; i < 1000; ++i)
    {
        // The upper bound is exclusive for integers: 3 must not turn up, though the other four
        // values should within 1000 draws.
        ints.insert(random.Int(-1, 3));
        const float value = random.Float(2, 4);
        ASSERT_TRUE(value >= 2 && value <= 4);
        sum += value;
    }
    EXPECT_THAT(ints, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_NEAR(sum / 1000, 3, 0.1);
    EXPECT_EQ(random.Int(5, 5), 5);
    EXPECT_LT(random.Int(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Time, CapsALongFrameBeforeScalingIt)
{
    Time time;
    time.SetScale(5);
    time.Advance(60);
    // 60 seconds are cut to 1/3 first and then multiplied by 5, which gives 5/3.
    EXPECT_FLOAT_EQ(time.UnscaledDelta(), 1.0f / 3);
    EXPECT_FLOAT_EQ(time.Delta(), 5.0f / 3);
}
}
