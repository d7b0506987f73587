/*
 * Checks how a loaded save is repaired to fit the content, starting from the sample game and
 * damaging it in one way at a time. The fit changes the models in place and returns one text per
 * repair, so the tests look at both the number of repairs and the resulting models. Numbers are
 * clamped, while orders, cargo and need options that make no sense are dropped. An area outside
 * the configuration is the exception: it throws.
 */
#include "Game/Models/ModelsFit.h"

#include "Game/Models/SampleModels.h"
#include "support/FixtureContent.h"
#include "vesksaves/SaveFormat.h"

#include <gmock/gmock.h>

#include <climits>

namespace Game
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Testing::SampleModels;
using testing::SizeIs;

// Fits the models, and checks that what comes out needs no more fitting.
std::vector<std::string> Fit(ModelsCtx& models)
{
    const ConfigsCtx& configs = Testing::FixtureContent().Configs;
    std::vector<std::string> repairs = FitToContent(models, configs);
    // A second pass that still found something would mean that one repair had caused the need for
    // another.
    EXPECT_THAT(FitToContent(models, configs), IsEmpty());
    return repairs;
}

template <typename T>
struct NumberCase
{
    // Must refer into the very models handed to ExpectMended, because the copies made there pick
    // up the change only through them.
    T& Field;
    T Damaged;
    T Mended;
};

// Each case changes one field of the models, which must get one repair and leave all else alone.
template <typename T>
void ExpectMended(ModelsCtx& models, std::initializer_list<NumberCase<T>> cases)
{
    for (const NumberCase<T>& each : cases)
    {
        SCOPED_TRACE("case " + std::to_string(&each - cases.begin()));
        // The field takes three values in turn: the mended one for the expected copy, the damaged
        // one for the copy to fit, and then its original again, so that the next case starts from
        // undamaged models.
        const T original = std::exchange(each.Field, each.Mended);
        const ModelsCtx expected = models;
        each.Field = each.Damaged;
        ModelsCtx damaged = models;
        each.Field = original;

        EXPECT_THAT(Fit(damaged), SizeIs(1));
        // Comparing the whole models shows that no other field was touched.
        EXPECT_TRUE(damaged == expected);
    }
}

std::vector<int> Ids(const std::list<ModelOrder>& orders)
{
    std::vector<int> ids;
    for (const ModelOrder& order : orders)
        ids.push_back(order.Id);
    return ids;
}

struct FittingASave : testing::Test
{
    ModelsCtx Save = SampleModels();
    // Refers into Save, so Save has to be declared first. Assigning to State replaces the game
    // inside Save.
    ModelGame& State = *Save.Game;
};

TEST_F(FittingASave, LeavesWhatPlayCanProduceAndUnknownIdsAlone)
{
    // Levels under ids that the fit does not know stay even when out of range, and a stored count
    // may reach INT_MAX, although the van's count is capped in the next test.
    State.Stands.DetailIdToLvl.Add("oil", 99);
    State.Upgrades.IdToLvl.Add("retired", -1);
    State.Techs.IdToLvl.Add("retired", 99);
    State.Mh = State.Storage.DetailIdToCount.At("tyre") = INT_MAX;
    Save.Stats.SecsInGameFromInstall = INT_MAX;
    const ModelsCtx before = Save;

    EXPECT_THAT(Fit(Save), IsEmpty());
    EXPECT_TRUE(Save == before);
}

TEST_F(FittingASave, ClampsLevelsAndCounts)
{
    // The next order id must lie above the ids in use: the waiting order has 9, so both 9 and -1
    // become 10.
    ExpectMended<int>(Save, {
                                {State.Mh, -1, 0},
                                {State.Stands.DetailIdToLvl.At("tyre"), 4, 3},
                                {State.Stands.DetailIdToLvl.At("brake"), -1, 0},
                                {State.Upgrades.IdToLvl.At("ferry_deal"), 2, 1},
                                {State.Techs.IdToLvl.At("reputation"), 3, 2},
                                {State.Techs.IdToLvl.At("sat_nav"), INT_MIN, 0},
                                {State.Storage.DetailIdToCount.At("tyre"), -5, 0},
                                {State.Storage.VanDetailIdToCount.At("tyre"), INT_MAX, 1'000'000},
                                {State.Orders.ActiveOrders.back().DetailsCounts[0], 9, 8},
                                {State.Orders.NextOrderId, 9, 10},
                                {State.Orders.NextOrderId, -1, 10},
                                {Save.Stats.SecsInGameFromAreaChange, -1, 0},
                                {Save.Stats.SecsInRealFromInstall, INT_MIN, 0},
                            });
}

TEST_F(FittingASave, ClampsMoneyNeedsAndTimers)
{
    // This is the order the player repairs, with 2 seconds left. The long duration draws no repair
    // itself, since each case allows just one. It shows that 1e9 seconds left come down to 6 even
    // when the duration is longer.
    ModelOrder& repairing = State.Orders.ActiveOrders.front();
    repairing.RepairDuration = 2e9f;
    ExpectMended<float>(Save, {
                                  {State.Ms, -0.5f, 0},
                                  {State.Ms, 3e38f, 1e30f},
                                  {State.NeedHealth.Value, 1.5f, 1},
                                  {State.NeedFood.Value, -1, 0},
                                  {State.NeedMental.SecsLeft, 1e9f, 30},
                                  {State.Storage.VanSecsLeft, -1, 0},
                                  {State.Storage.VanSecsLeft, 1e9f, 10},
                                  {State.Orders.SecsBeforeNextOrder, 1e9f, 10},
                                  {State.Orders.PendedOrders.front().PendedSecsLeft, 1e9f, 30},
                                  {repairing.RewardMs, -1, 0},
                                  {repairing.RewardMs, 3e38f, 1e18f},
                                  {repairing.RepairSecsLeft, 0, 1},
                                  {repairing.RepairSecsLeft, 1e9f, 6},
                                  {repairing.RepairDuration, 0, 2},
                              });
}

TEST_F(FittingASave, DropsOrdersThatCannotBeShownOrFinished)
{
    // Builds a damage function that replaces both lists of an order. It captures by value because
    // the lists are gone once this call returns.
    const auto details = [](std::vector<std::string> ids, std::vector<int> counts) {
        return [=](ModelOrder& order) { std::tie(order.DetailsIds, order.DetailsCounts) = std::tie(ids, counts); };
    };
    // Each damage is paired with the end of the message it must cause. Id 7 clashes with an active
    // order, and brake has a stand of level 0, which does not count as built. The last id is not
    // valid UTF-8, so the message describes it instead of quoting it.
    const std::pair<std::function<void(ModelOrder&)>, const char*> cases[] = {
        {[](ModelOrder& order) { order.Id = 7; }, "another order has its id"},
        {[](ModelOrder& order) { order.IsPended = false; }, "its state disagrees with its list"},
        {[](ModelOrder& order) { order.IsRepairing = true; }, "its state disagrees with its list"},
        {[](ModelOrder& order) { order.Lvl = 2; }, "its car is unknown"},
        {[](ModelOrder& order) { order.CarIdx = -1; }, "its car is unknown"},
        {details({}, {}), "it needs 0 kinds of detail"},
        {details({"a", "b", "c", "d", "e"}, {1, 1, 1, 1, 1}), "it needs 5 kinds of detail"},
        {details({"tyre", "battery"}, {1}), "its counts disagree with its details"},
        {details({"tyre"}, {0}), "its counts disagree with its details"},
        {details({"tyre", "tyre"}, {1, 1}), R"(it lists "tyre" twice)"},
        {details({"brake"}, {1}), R"("brake" has no built stand)"},
        {details({"\xFF\n"}, {1}), "a garbled id has no built stand"},
    };
    // The sample has a single waiting order, so Save without it is what must remain after the
    // drop.
    State.Orders.PendedOrders.clear();

    for (const auto& [damage, reason] : cases)
    {
        ModelsCtx models = SampleModels();
        damage(models.Game->Orders.PendedOrders.front());

        EXPECT_THAT(Fit(models), ElementsAre(testing::EndsWith(std::string(" dropped: ") + reason)));
        EXPECT_TRUE(models == Save) << reason;
    }
}

TEST_F(FittingASave, HandsASecondRepairOfThePlayerToTheStaff)
{
    // The first active order is already the player's own repair, so this makes a second one.
    // Giving it back to the staff restores the sample exactly.
    std::next(State.Orders.ActiveOrders.begin())->IsRepairingByStaff = false;

    EXPECT_THAT(Fit(Save), SizeIs(1));
    EXPECT_TRUE(Save == SampleModels());
}

TEST_F(FittingASave, NumbersTheOrdersAfreshWhenTheirIdsCouldOverflow)
{
    // Any one of these is enough to renumber everything: an id at the maximum, a next id at the
    // maximum, or a negative id. Active orders are numbered first, from 0 to 3, then the waiting
    // one gets 4, and the next id is 5. Later rounds go on from the save renumbered before.
    for (const auto& [id, nextId] : {std::pair{INT_MAX, 10}, {9, INT_MAX}, {-1, 10}})
    {
        State.Orders.PendedOrders.front().Id = id;
        State.Orders.NextOrderId = nextId;

        EXPECT_THAT(Fit(Save), SizeIs(1));
        EXPECT_THAT(Ids(State.Orders.ActiveOrders), ElementsAre(0, 1, 2, 3));
        EXPECT_THAT(Ids(State.Orders.PendedOrders), ElementsAre(4));
        EXPECT_EQ(State.Orders.NextOrderId, 5);
    }
}

TEST_F(FittingASave, ThinsAFloodOfOrdersToWhatCanBeSavedAgain)
{
    // Each copy gets a fresh id, so the orders cannot be dropped as duplicates and only their
    // number is at fault.
    for (std::list<ModelOrder>* list : {&State.Orders.PendedOrders, &State.Orders.ActiveOrders})
        for (int i = 0; i < 3000; ++i)
            list->emplace_back(list->back()).Id = State.Orders.NextOrderId++;

    Fit(Save);

    // The order that the player is repairing must survive the thinning.
    EXPECT_EQ(State.Orders.ActiveOrders.front().Id, 5);
    EXPECT_NO_THROW(VeskSaves::SaveFormat<ModelsCtx>::Encode(Save));
}

TEST_F(FittingASave, DropsCargoThatIsEmptyOrHasNoBuiltStand)
{
    // Three entries go: oil and brake have no built stand, and battery has a count of 0. The tyres
    // remain, so the van keeps its 25 seconds.
    State.Storage.VanDetailIdToCount = {{"oil", 1}, {"battery", 0}, {"tyre", 2}, {"brake", 1}};

    EXPECT_THAT(Fit(Save), SizeIs(3));
    EXPECT_THAT(State.Storage.VanDetailIdToCount, ElementsAre(Pair("tyre", 2)));
    EXPECT_EQ(State.Storage.VanSecsLeft, 25);
}

TEST_F(FittingASave, ParksAVanThatIsLeftWithoutCargo)
{
    State.Storage.VanDetailIdToCount = {{"oil", 1}};

    // One repair drops the oil, the other clears the timer of the now empty van.
    EXPECT_THAT(Fit(Save), SizeIs(2));
    EXPECT_EQ(State.Storage.VanSecsLeft, 0);
}

TEST_F(FittingASave, DropsNeedOptionsThatAreNotAPairForTheNeed)
{
    // Equal, half-set, negative or unsuitable options are cleared together, as one repair. The
    // need's other two values stay.
    for (const auto& [first, second] : {std::pair{0, 0}, {0, -1}, {-2, 1}, {0, 7}, {3, 1}})
    {
        State.NeedHealth = {0.4f, 7, first, second};

        EXPECT_THAT(Fit(Save), SizeIs(1));
        EXPECT_EQ(State.NeedHealth, (ModelNeed{0.4f, 7, -1, -1}));
    }
}

TEST_F(FittingASave, MakesAGameWithEveryRecordMissingPlayable)
{
    // Empties the game but keeps Save's statistics. The fit has to add the level 1 tyre stand,
    // without which there would be no built stand.
    State = {};

    Fit(Save);

    EXPECT_THAT(State.Stands.DetailIdToLvl, ElementsAre(Pair("tyre", 1)));
    EXPECT_EQ(State.NeedFood, (ModelNeed{0, 0, -1, -1}));
}

TEST_F(FittingASave, ForgetsAGarbledVersion)
{
    // The last byte opens a two-byte UTF-8 sequence that never ends.
    Save.GameVersion = "1.\xC3";

    EXPECT_THAT(Fit(Save), SizeIs(1));
    EXPECT_EQ(Save.GameVersion, std::nullopt);
}

TEST_F(FittingASave, RefusesAnAreaOutsideTheConfiguration)
{
    // Unlike a level, an area is not moved to the nearest valid one.
    for (const int area : {-1, 3})
    {
        State.Area.Area = area;
        EXPECT_THROW(Fit(Save), std::runtime_error);
    }
}
}
}
