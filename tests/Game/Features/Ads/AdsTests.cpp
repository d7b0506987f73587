/*
 * Sends rewarded-ad starts and stops within a single frame and counts watched events and
 * callbacks. The cases run one after another in the same game, so a request left over from one
 * would spoil the next.
 */
#include "Game/Features/Ads/AdsEvents.h"
#include "Game/Features/SimulationTest.h"

namespace Game
{
namespace
{
using testing::IsEmpty;
using testing::SizeIs;

using AdsTest = SimulationTest;

TEST_F(AdsTest, EveryRequestEndsOnceAndOnlyAFramesFirstIsWatched)
{
    const struct
    {
        int Starts;
        int Stops;
        int Watched;
    } cases[] = {{1, 0, 1}, {2, 0, 1}, {1, 2, 0}, {0, 1, 0}};

    Start();
    for (const auto& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.Starts << " starts, " << each.Stops << " stops");
        int endedCount = 0;
        // Two starts give one watched ad but two callbacks, and a start that is stopped still gets
        // its callback.
        for (int i = 0; i < each.Starts; ++i)
            Send<AdRewardedStartCmd>().Set(EAdId::FastOffer, [&] { ++endedCount; });
        for (int i = 0; i < each.Stops; ++i)
            Send<AdRewardedStopCmd>().Set(EAdId::FastOffer);

        Frame();
        EXPECT_THAT(FrameEvents<AdWatchedEv>(), SizeIs(each.Watched));
        EXPECT_THAT(FrameEvents<AdWatchedEv>(), IsEmpty());
        EXPECT_EQ(endedCount, each.Starts);
    }
}
}
}
