/*
 * Covers the progress of an area and the relocation to the next one. Progress is read through
 * AreaService after buying or changing money, while relocation goes through AreaChangeCmd and is
 * judged by the event it raises. Comparing whole models before and after shows that a refused move
 * changes nothing, that a successful one resets what belongs to the area, and that commands sent
 * in the same frame leave no trace.
 */
#include "Game/Features/Area/AreaCommands.h"
#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Rewards/RewardsCommands.h"
#include "Game/Features/SimulationTest.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Van/VanCommands.h"
#include "Game/Features/Van/VanService.h"

namespace Game
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AreaTest : public SimulationTest
{
protected:
    AreaService& Current() const { return Service<AreaService>(); }

    bool TryRelocate()
    {
        Send<AreaChangeCmd>();
        // The event decides the answer: a refused command produces no AreaChangedEv.
        return !FrameEvents<AreaChangedEv>().empty();
    }
};

TEST_F(AreaTest, ProgressIsTheLargerOfTheLevelsAndTheMoney)
{
    Start();
    EXPECT_EQ(Current().MsReqTotal(), 840);
    EXPECT_FLOAT_EQ(Current().Progress(), 1.0f / 6);

    // 420 of the required 840 is a half, more than the sixth given by the levels, so the money
    // decides.
    SetMs(420);
    EXPECT_EQ(Current().Progress(), 0.5f);

    // Money put into a stand still counts; money put elsewhere does not.
    BuyStand("oil");
    EXPECT_EQ(Current().Progress(), 0.5f);
    BuyUpgrade("price_list");
    BuyUpgrade("driveway");
    // The two upgrades took 200 of the 420, leaving 220 / 840, about 0.26. The levels reached 2 /
    // 6 with the oil stand, so they now decide.
    EXPECT_FLOAT_EQ(Current().ProgressMs(), 220.0f / 840);
    EXPECT_FLOAT_EQ(Current().Progress(), 2.0f / 6);

    // The event alone, with the amount unchanged, must not announce new progress.
    Send<MsChangedEv>();
    EXPECT_THAT(FrameEvents<AreaProgressChangedEv>(), IsEmpty());
}

TEST_F(AreaTest, ARefusedRelocationCostsNothing)
{
    const struct
    {
        const char* Name;
        Testing::Stage Stage;
    } cases[] = {
        {"stands short of the top", {.Area = 1, .Progress = 0.9f, .Ms = 5000}},
        {"money short of the price", {.Area = 1, .Progress = 1, .Ms = 999}},
        {"the last area", {.Area = 2, .Progress = 1, .Ms = 5000}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.Name);
        Start(SaveAt(each.Stage));
        const ModelGame before = Model();
        EXPECT_EQ(Current().AreStandsComplete(), each.Stage.Progress == 1);
        EXPECT_FALSE(TryRelocate());
        EXPECT_EQ(Model(), before);
    }
}

TEST_F(AreaTest, RelocationStartsTheAreaAfreshAndKeepsTheRest)
{
    // 5000 is far above the price, so the zero expected afterwards shows that the surplus is not
    // carried over either.
    ModelsCtx save = SaveAt({.Progress = 1, .Ms = 5000, .Mh = 7});
    AddActiveOrder(save);
    AddActiveOrder(save);
    Start(save);
    // Two repairs, one with each value of the flag, and a van on its way give the relocation
    // something to clear in orders, staff and storage.
    Repair(0, false);
    Repair(1, true);
    Send<VanCargoAddCmd>().Set(Detail("oil"), EVanCargoAddMode::X1);
    Frame();
    Send<VanSendCmd>();
    Frame();
    ASSERT_TRUE(Service<VanService>().IsGoing());
    const ModelGame before = Model();

    ASSERT_TRUE(TryRelocate());
    EXPECT_EQ(Current().Area(), 2);
    EXPECT_FLOAT_EQ(Current().Progress(), 1.0f / 9);
    EXPECT_EQ(Model().Ms, 0);
    EXPECT_THAT(Service<StandsService>().BuiltConfigs(), ElementsAre(&Stand("battery", 2)));
    EXPECT_EQ(Model().Upgrades, (ModelUpgrades{{{"ferry_deal", 0}, {"dock_hands", 0}}}));
    EXPECT_EQ(Model().Storage, (ModelStorage{.DetailIdToCount = {{"battery", 8}}}));
    EXPECT_THAT(Orders().ActiveOrdersIds(), IsEmpty());
    // Orders 0 and 1 belonged to the old area; the pended one has id 2, so ids are not used again
    // after a move.
    EXPECT_THAT(Orders().PendedOrdersIds(), ElementsAre(2));
    EXPECT_FALSE(Service<StaffService>().IsPlayerBusy());
    EXPECT_EQ(Service<StaffService>().CountBusy(), 0);

    EXPECT_EQ(Trait(ETrait::IncomeAll), 3);
    // std::tie compares the three members by value, covering what has to outlast the move.
    EXPECT_EQ(std::tie(Model().Mh, Model().Techs, Model().NeedFood),
              std::tie(before.Mh, before.Techs, before.NeedFood));

    // The restart rebuilds the game from its save, so equality shows that the state after the move
    // is stored completely.
    const ModelGame after = Model();
    Restart();
    EXPECT_EQ(Model(), after);
}

TEST_F(AreaTest, CommandsForWhatARelocationTookAwayAreDropped)
{
    ModelsCtx save = SaveAt({.Progress = 1, .Ms = 1000});
    const int orderId = AddActiveOrder(save);
    Start(save);
    ASSERT_TRUE(TryRelocate());
    // The result of a relocation with no other commands is the yardstick for the rounds below.
    const ModelGame expected = Model();

    // The new area has no stand for oil, and its stand for tyres is another one, not yet built.
    for (const char* raw : {"oil", "tyre", ""})
    {
        SCOPED_TRACE(raw);
        Start(save);
        if (*raw)
        {
            Send<RewardGrantCmd>().Set(std::make_shared<RewardDescDetailFixed>(Detail(raw), 1), ESource::Qa, nullptr);
            // This frame settles the grant first. The commands after it get no frame of their own,
            // so they are still waiting when TryRelocate sends the move, and both are handled
            // together.
            Frame();
            Send<StandPurchaseCmd>().Set(Stand(raw));
            Send<VanCargoAddCmd>().Set(Detail(raw), EVanCargoAddMode::Max);
            Send<VanCargoRemoveCmd>().Set(&Detail(raw));
        }
        Send<VanCargoAddCmd>().Set(orderId);
        Send<UpgradePurchaseCmd>().Set(Upgrade("shelves"));
        Send<OrderRepairStartCmd>().Set(orderId, false);
        Send<OrderTakeCmd>().Set(orderId);
        Send<OrderCancelCmd>().Set(orderId);
        ASSERT_TRUE(TryRelocate());
        EXPECT_EQ(Model(), expected);
    }
}
}
}
