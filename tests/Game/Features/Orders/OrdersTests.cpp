/*
 * Follows orders through the simulated game, from arrival through taking and repair to payment,
 * and checks what refuses a step on the way. Commands are sent by order id and take effect when a
 * frame runs; the results are read from the orders and staff services, the storage and the money.
 * Tests that need orders already taken put them into the save before the start. In those tests an
 * order uses two tyres and pays 100.
 */
#include "Game/Features/Needs/NeedsService.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Rewards/RewardsEvents.h"
#include "Game/Features/SimulationTest.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"

namespace Game
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using OrdersTest = SimulationTest;

TEST_F(OrdersTest, AnOrderGoesFromArrivalToPayment)
{
    // A zero chance for the first level leaves the second as the one that can be drawn, which
    // fixes the count and the reward checked below.
    Area().OrderLvlChances = {0, 1};
    Start();
    ASSERT_THAT(Orders().PendedOrdersIds(), ElementsAre(0));
    EXPECT_EQ(Orders().GetDetailId(0, 0), Detail("tyre"));
    EXPECT_EQ(Orders().GetDetailCount(0, 0), 2);
    // This comes to 120, the sum paid at the end of the test.
    EXPECT_EQ(Orders().GetRewardMs(0), 10 * 2 * 1.5f * 4);

    Send<OrderTakeCmd>().Set(0);
    EXPECT_THAT(FrameEvents<OrderTakenEv>(), SizeIs(1));
    EXPECT_THAT(Orders().PendedOrdersIds(), IsEmpty());
    EXPECT_THAT(Orders().ActiveOrdersIds(), ElementsAre(0));
    EXPECT_FLOAT_EQ(Orders().GetRepairEstDuration(0, false), 4 / 2.5f);
    EXPECT_EQ(Orders().GetRepairEstDuration(0, true), 8);

    Repair(0, false);
    EXPECT_EQ(Stored("tyre"), 8);
    EXPECT_TRUE(Service<StaffService>().IsPlayerBusy());
    // The player needs 4 / 2.5 = 1.6 seconds, so the repair still runs after 1.5 and is over one
    // DELTA later.
    Pass(1.5f);
    ASSERT_TRUE(Orders().IsRepairing(0));

    Pass(DELTA);
    EXPECT_FALSE(Orders().IsValid(0));
    EXPECT_FALSE(Service<StaffService>().IsPlayerBusy());
    // The order is gone before its money comes: the payment belongs to the frame after the one
    // that completes the repair.
    EXPECT_EQ(Model().Ms, 0);

    const auto payments = FrameEvents<MsChangedEv>();
    ASSERT_THAT(payments, SizeIs(1));
    EXPECT_EQ(payments[0].Source, ESource::Order);
    EXPECT_EQ(Model().Ms, 120);
}

TEST_F(OrdersTest, OrdersArriveAtTheIntervalAndOnlyPendedOnesLeave)
{
    Start();
    Take(0);
    Pass(30);
    // Orders come every 10 seconds: 0 at the start, then 1, 2 and 3.
    EXPECT_THAT(Orders().PendedOrdersIds(), ElementsAre(1, 2, 3));

    // Order 0 is already taken and 99 does not exist, so of these three only 2 can be cancelled.
    for (const int id : {0, 2, 99})
    {
        Send<OrderCancelCmd>().Set(id);
        Frame();
    }
    EXPECT_THAT(Orders().PendedOrdersIds(), ElementsAre(1, 3));

    // The frame that creates an order counts towards its 30 seconds.
    Pass(10 - 2 * DELTA);
    EXPECT_THAT(Orders().PendedOrdersIds(), ElementsAre(1, 3));
    Pass(DELTA);
    EXPECT_THAT(Orders().PendedOrdersIds(), ElementsAre(3));
    EXPECT_THAT(Orders().ActiveOrdersIds(), ElementsAre(0));
}

TEST_F(OrdersTest, TakingNeedsAFreeSlotAndOnlyAFramesFirstCommandCounts)
{
    Start();
    Pass(20);
    // The take of 99 comes first in the frame and fails, yet it still uses up the frame, so order
    // 0 is not taken.
    Send<OrderTakeCmd>().Set(99);
    Take(0);
    EXPECT_THAT(Orders().ActiveOrdersIds(), IsEmpty());

    // The second take of 2 changes nothing, and 1 finds both slots filled by 2 and 0. The upgrade
    // below adds the third slot.
    for (const int id : {2, 2, 0, 1})
        Take(id);
    EXPECT_THAT(Orders().ActiveOrdersIds(), ElementsAre(2, 0));

    SetMs(100);
    BuyUpgrade("driveway");
    Take(1);
    EXPECT_THAT(Orders().ActiveOrdersIds(), ElementsAre(2, 0, 1));
}

TEST_F(OrdersTest, ARepairNeedsARepairerTheFeeAndTheDetails)
{
    const struct
    {
        const char* Name;
        bool IsByStaff;
        int StaffCount;
        float Ms;
        // A repair uses two tyres, and the staff's fee is 25. The player works for nothing, so a
        // refusal there comes from the tyres alone.
        int Tyres;
        bool Starts;
    } cases[] = {
        {"player, exact details", false, 0, 0, 2, true},
        {"player, one detail short", false, 0, 0, 1, false},
        {"staff, exact fee", true, 1, 25, 2, true},
        {"staff, fee short", true, 1, 24.5f, 2, false},
        {"no staff", true, 0, 25, 2, false},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.Name);
        ModelsCtx save = SaveAt({.Ms = each.Ms});
        save.Game->Upgrades.IdToLvl.Set("apprentice", each.StaffCount);
        save.Game->Storage.DetailIdToCount.Set("tyre", each.Tyres);
        const int id = AddActiveOrder(save);
        Start(save);

        Repair(id, each.IsByStaff);
        EXPECT_EQ(Orders().IsRepairing(id), each.Starts);
        EXPECT_EQ(Stored("tyre"), each.Starts ? 0 : each.Tyres);
        EXPECT_EQ(Model().Ms, each.Starts ? 0 : each.Ms);
    }
}

TEST_F(OrdersTest, RepairersStayBusyAndRepairsGoOnAcrossARestart)
{
    ModelsCtx save = SaveAt({.Ms = 100});
    save.Game->Upgrades.IdToLvl.Set("apprentice", 1);
    for (int i = 0; i < 3; ++i)
        AddActiveOrder(save);
    Start(save);
    Repair(0, true);
    Repair(1, false);
    Pass(1);

    Restart();
    // All three are refused: the apprentice is still on order 0, the player is still on order 1,
    // and order 0 is already being repaired.
    Repair(2, true);
    Repair(2, false);
    Repair(0, false);
    EXPECT_FALSE(Orders().IsRepairing(2));
    EXPECT_EQ(Orders().GetRepairSecsLeft(0), 7);
    // Two repairs took two tyres each from the 10 in the storage; the refused ones took none.
    EXPECT_EQ(Stored("tyre"), 6);

    Pass(7);
    // One more frame lets the payments for the completed repairs arrive.
    Frame();
    EXPECT_THAT(Orders().ActiveOrdersIds(), ElementsAre(2));
    EXPECT_EQ(Model().Ms, 100 - 25 + 2 * 100);
    EXPECT_EQ(Service<StaffService>().CountBusy(), 0);
    EXPECT_FALSE(Service<StaffService>().IsPlayerBusy());
}

TEST_F(OrdersTest, ATraitOrABuffChangesTheEstimatesButNoRunningRepair)
{
    ModelsCtx save = SaveAt({.Ms = 200});
    save.Game->Upgrades.IdToLvl.Set("apprentice", 1);
    save.Game->NeedFood.Value = 0.5f;
    const int running = AddActiveOrder(save);
    const int waiting = AddActiveOrder(save);
    Start(save);
    Repair(running, true);

    BuyUpgrade("tyre_lever");
    EXPECT_EQ(Orders().GetRepairEstDuration(waiting, true), 4);
    EXPECT_FLOAT_EQ(Orders().GetRepairEstDuration(waiting, false), 2 / 2.5f);
    // The running repair keeps the 8 seconds it started with, though the same work would now be
    // estimated at 4.
    EXPECT_EQ(Orders().GetRepairSecsLeft(running), 8);

    Pass(10);
    // Food starts at 0.5 and decays while the time passes, which lowers the player's speed from
    // 2.5 to 2.
    EXPECT_FLOAT_EQ(Orders().GetRepairEstDuration(waiting, false), 2 / 2.0f);
}

TEST_F(OrdersTest, RepairsOfZeroDurationArePaidAlsoWhileTheirCardsAreShown)
{
    Stand("tyre").DetailRepairDuration = 0;
    ModelsCtx save = SaveAt({});
    AddActiveOrder(save);
    AddActiveOrder(save);
    Start(save);
    Show<UiOrdersActiveScreen>();

    Repair(0, false);
    // The player can take this one because the first repair, lasting no time, has already freed
    // him.
    Repair(1, false);
    Frame();
    EXPECT_THAT(Orders().ActiveOrdersIds(), IsEmpty());
    EXPECT_EQ(Model().Ms, 200);
}

TEST_F(OrdersTest, OnlyAnActiveOrderCanBeRepaired)
{
    Start();
    const int temp = Orders().AddTempOrder(0);
    // These are an order still pended, a temporary one and an id that no order has.
    for (const int id : {0, temp, 99})
        Repair(id, false);
    EXPECT_FALSE(Service<StaffService>().IsPlayerBusy());
    EXPECT_EQ(Stored("tyre"), 10);
}
}
}
