/*
 * Checks how large rewards turn out, using the services without a running game. Money follows the
 * progress through the area, details follow the room left in the storage, and ranges become fixed
 * amounts. The pinned random source makes each draw predictable.
 */
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Rewards/RewardsService.h"
#include "Game/Features/ServicesRig.h"

namespace Game
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class RewardSizesTest : public ServicesRig
{
protected:
    RewardsService& Rewards() { return Service<RewardsService>(); }

    std::vector<std::pair<std::string, int>> DrawDetails(int count, bool withFallback)
    {
        RewardList rewards;
        const bool isAdded = Rewards().TryAddRewardsDetails(count, count, rewards, withFallback);
        // The returned flag and the list must agree: true with an empty list, or false with a
        // filled one, is a failure.
        EXPECT_EQ(isAdded, !rewards.empty());

        std::vector<std::pair<std::string, int>> details;
        for (const auto& reward : rewards)
        {
            // A reward that is not a detail has no value here and throws, which fails the test.
            const auto [id, units] = RewardsService::TryExtractDetail(reward.get()).value();
            details.emplace_back(id->Raw, units);
        }
        return details;
    }
};

TEST_F(RewardSizesTest, MoneyRewardsFollowTheAreasProgress)
{
    // The second level alone counts: 0.5 x 4. A unit earns (10 + 20) x 1.5 / 2 on average.
    const struct
    {
        // Progress outside 0 to 1 counts as the nearer end, so -1 gives the lowest amounts and 2
        // the highest.
        float Progress;
        float Ms;
        // Between 5 and 15, progress 0.25 gives 7.5 and 0.75 gives 12.5. The expected 8 and 12
        // show that halves go to the even number.
        int Mh;
    } cases[] = {{-1, 2 * 22.5f * 2, 5}, {0.25f, 2 * 22.5f * 2, 8}, {0.75f, 2 * 22.5f * 3, 12}, {2, 2 * 22.5f * 3, 15}};
    for (const auto& each : cases)
    {
        Service<AreaService>().SetProgress(each.Progress, 0, 0);
        EXPECT_EQ(Rewards().GetRewardMsBase(), each.Ms) << each.Progress;
        EXPECT_EQ(Rewards().GetRewardMh(5, 15), each.Mh) << each.Progress;
    }
}

TEST_F(RewardSizesTest, DetailsGoRoundTheKindsAndStopAtTheirRoom)
{
    // The storage starts full, so nothing is added unless the fallback is allowed.
    EXPECT_THAT(DrawDetails(3, false), IsEmpty());
    EXPECT_THAT(DrawDetails(3, true), ElementsAre(Pair("tyre", 2), Pair("oil", 1)));

    _model.Storage.DetailIdToCount = {{"tyre", 8}, {"oil", 1}};
    _model.Storage.VanDetailIdToCount = {{"oil", 4}};
    EXPECT_THAT(DrawDetails(3, false), ElementsAre(Pair("oil", 2), Pair("tyre", 1)));
    // There is room for 5 oil and 2 tyres, and that limits even a request for 100 with the
    // fallback on.
    EXPECT_THAT(DrawDetails(100, true), ElementsAre(Pair("oil", 5), Pair("tyre", 2)));

    // The cargo takes room only once it is paid for.
    _model.Storage.VanSecsLeft = 1;
    EXPECT_THAT(DrawDetails(100, true), ElementsAre(Pair("tyre", 2), Pair("oil", 1)));
}

TEST_F(RewardSizesTest, ARangeIsDrawnUpToAndIncludingItsMaximum)
{
    // This pins each draw to the top of its range. Int leaves out its upper bound, so a plain
    // Int(1, 3) would give 2 and not the expected 3.
    _random.At = 1;
    const auto ms = Rewards().MakeFixed(std::make_shared<RewardDescMsRange>(1, 2.5f));
    const auto mh = Rewards().MakeFixed(std::make_shared<RewardDescMhRange>(1, 3));
    EXPECT_EQ(dynamic_cast<const RewardDescMsFixed&>(*ms).Amount, 2.5f);
    EXPECT_EQ(dynamic_cast<const RewardDescMhFixed&>(*mh).Amount, 3);
    EXPECT_EQ(RewardsService::MakeSupportVisual(*mh).Type(), ERewardType::Mh);
    EXPECT_THAT(RewardsService::GetAmountRange(RewardDescMhRange(1, 3)), Pair(1, 3));
    EXPECT_THROW(RewardsService::GetAmountRange(RewardDescDetailFixed(Detail("oil"), 1)), std::logic_error);
}
}
}
