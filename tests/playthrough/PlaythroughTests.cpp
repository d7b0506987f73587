/*
 * Lets the scripted player go through a whole game and through single areas, and holds the length,
 * pace and earnings to limits. The first test starts from nothing; the others run once per area on
 * saves built by InEachArea, and either compare players with different habits or begin in ruin.
 * The seeds of all players derive from Seed, so one flag varies the whole run.
 */
#include "playthrough/Player.h"
#include "support/SaveAt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <ranges>

namespace Testing
{
namespace
{
using namespace Game;

constexpr float MINUTE = 60;
constexpr float HOUR = 60 * MINUTE;
constexpr int AREAS_COUNT = 4;

// 1 unless the program is run with --gtest_random_seed.
std::uint64_t Seed()
{
    return std::max(GTEST_FLAG_GET(random_seed), 1);
}

TEST(Playthrough, ANewGameIsPlayedToTheEndAtAGoodPace)
{
    Player player(Seed());
    const bool isFinished = player.FinishGame(6 * HOUR);
    const Timeline& timeline = player.GetTimeline();
    std::cout << timeline;

    // The timeline is printed before this can end the test, so an unfinished game still shows how
    // far it got.
    ASSERT_TRUE(isFinished);
    EXPECT_EQ(std::ssize(timeline.Areas()), AREAS_COUNT);
    EXPECT_GE(timeline.Secs(), 3 * HOUR);
    EXPECT_LE(timeline.SecsTill(EGameStatsFirstStep::OrderCompleted), 1 * MINUTE);
    EXPECT_LE(timeline.SecsTill(EGameStatsFirstStep::StandLvlUp), 2 * MINUTE);
    EXPECT_GE(timeline.Areas().front().Secs, 15 * MINUTE);
    EXPECT_LE(timeline.Areas().front().Secs, 30 * MINUTE);

    float previousSecs = 0;
    for (const AreaRecord& area : timeline.Areas())
    {
        SCOPED_TRACE(testing::Message() << "area " << area.Area);
        // Each area must take longer than the one before. The exchange hands back the previous
        // length while it stores the current one, and the first area is compared with zero.
        EXPECT_GT(area.Secs, std::exchange(previousSecs, area.Secs));
        EXPECT_LT(area.LongestUnaffordableSecs, 5 * MINUTE);
        EXPECT_LT(area.LongestBetweenPurchasesSecs, 5 * MINUTE);
    }
}

// Games that begin on arrival in one area.
class InEachArea : public testing::TestWithParam<int>
{
protected:
    // The techs are about as far on as the game is.
    ModelsCtx Arrival() const
    {
        // Areas 1 to 4 give a progress of 0, 0.25, 0.5 and 0.75.
        ModelsCtx save =
            SaveAt(_configs, {.Area = GetParam(), .Progress = static_cast<float>(GetParam() - 1) / AREAS_COUNT});
        ModelGame& game = save.Game.value();
        const ConfigStand& first = _area.Stands.front();
        // Whatever SaveAt has put here is replaced: the player arrives with no upgrades, the first
        // stand at level 1 and a stock of its detail alone.
        game.Upgrades = {};
        game.Stands = {{{first.DetailId->Raw, 1}}};
        game.Storage = {{{first.DetailId->Raw, first.DetailStorageCount}}};
        return save;
    }

    // Half-way through, with no coins and no details, and each slot taken by a big order of the dearest kinds.
    ModelsCtx Ruin() const
    {
        ModelsCtx save = SaveAt(_configs, {.Area = GetParam(), .Progress = 0.5f});
        ModelGame& game = save.Game.value();
        game.Upgrades = {};
        game.Techs = {};
        game.Storage = {};

        ModelOrder order{.RewardMs = 1000};
        // The order is as large as the area allows, filled from the last stand backwards. With a
        // maximum of 7 and up to 3 units of a kind, the counts are 3, 3 and 1.
        int unitsLeft = _area.GetOrderDetailsDesc(1).CountMax;
        for (const ConfigStand& stand : _area.Stands | std::views::reverse)
        {
            if (unitsLeft == 0)
                break;
            order.DetailsIds.push_back(stand.DetailId->Raw);
            // The emplace_back returns the count just added, so exactly that many units are taken
            // off.
            unitsLeft -= order.DetailsCounts.emplace_back(std::min(unitsLeft, stand.DetailMaxCountInOrder));
        }
        // NextOrderId serves as both the next id and the number of orders so far, which relies on
        // a save that begins at 0 with no active orders. Three slots then get the ids 0, 1 and 2.
        while (game.Orders.NextOrderId < _area.ActiveOrdersCount)
            game.Orders.ActiveOrders.emplace_back(order).Id = game.Orders.NextOrderId++;
        return save;
    }

    float EarnedMs(const Habits& habits, float secs) const
    {
        Player player(Seed(), habits, Arrival());
        // The area must not be finished within the time, or the first record would cover less than
        // secs and the earnings could not be compared.
        EXPECT_FALSE(player.FinishArea(secs));
        return player.GetTimeline().Areas().front().EarnedMs;
    }

    // Luck moves the length of one game by some percent, the more the shorter the area is.
    float MeanSecsToFinish(const Habits& habits) const
    {
        // Areas 1 to 4 are played 12, 6, 4 and 3 times.
        const int games = std::max(12 / GetParam(), 3);
        float sum = 0;
        for (int i = 0; i < games; ++i)
        {
            // The same seeds are used for every set of habits, so the means differ by habits and
            // not by a different draw of games. Seed 1 gives 100 to 111 at most, and seed 2 starts
            // at 200, so neighbouring seeds share no game.
            Player player(Seed() * 100 + i, habits, Arrival());
            EXPECT_TRUE(player.FinishArea(6 * HOUR));
            sum += player.GetTimeline().Secs();
        }
        return sum / static_cast<float>(games);
    }

    const ConfigsCtx& _configs = ShippedContent().Configs;
    const ConfigArea& _area = _configs.Areas.Areas.at(GetParam());
};

TEST_P(InEachArea, RepairsEarnFarMoreThanWashingAlone)
{
    constexpr float SECS = 15 * MINUTE;
    // Offers are off on both sides, so that their rewards do not blur the comparison.
    const float repairing = EarnedMs({.TakesOffers = false}, SECS);
    const float washing = EarnedMs({.Repairs = false, .TendsNeeds = false, .TakesOffers = false}, SECS);
    std::cout << "repairs earn " << repairing / washing << " times as much as washing alone\n";

    // Without this, a washing income of zero would let even the smallest repair income pass the
    // next line.
    EXPECT_GT(washing, 0);
    EXPECT_GT(repairing, 2.5f * washing);
}

// Hiring, fees and options are paid from the same coins as the stands.
TEST_P(InEachArea, StaffAndNeedsPayForThemselves)
{
    const float secs = MeanSecsToFinish({});
    const float withoutStaff = MeanSecsToFinish({.HiresStaff = false});
    const float withoutNeeds = MeanSecsToFinish({.TendsNeeds = false});
    std::cout << "the area takes " << withoutStaff / secs << " times as long without staff, and " << withoutNeeds / secs
              << " without needs\n";

    EXPECT_GT(withoutStaff, secs);
    EXPECT_GT(withoutNeeds, secs);
}

TEST_P(InEachArea, APlayerWithNothingWashesTheirWayBack)
{
    Player player(Seed(), {.TakesOffers = false}, Ruin());
    const Business& business = player.GetBusiness();
    // A copy of the ids from the start, so that orders taken later cannot satisfy the condition
    // below.
    const std::vector<int> blocked = business.Orders.ActiveOrdersIds();
    // These three make sure that the save is a real dead end: no coins, no free slot, and no order
    // whose details are at hand. Otherwise the player could recover without washing.
    ASSERT_EQ(business.Money.Ms(), 0);
    ASSERT_FALSE(business.Orders.CanTakeOrder());
    ASSERT_TRUE(std::ranges::none_of(blocked, [&](int id) { return business.Repairs().HasDetails(id); }));

    const auto isOnePaid = [&](const Business& now) {
        // An order counts as paid once its id is no longer valid.
        return std::ranges::any_of(blocked, [&](int id) { return !now.Orders.IsValid(id); });
    };
    EXPECT_TRUE(player.PlayUntil(isOnePaid, 10 * MINUTE));
    std::cout << "a repair is paid after " << player.GetTimeline().Secs() << " s\n";
}

// The end of testing::Range is exclusive, so the 1 is added to include area 4.
INSTANTIATE_TEST_SUITE_P(Playthrough, InEachArea, testing::Range(1, AREAS_COUNT + 1),
                         testing::PrintToStringParamName());
}
}
