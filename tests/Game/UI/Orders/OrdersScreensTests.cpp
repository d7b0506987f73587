/*
 * Plays the screens of waiting and active orders in a whole game, from taking an order through
 * supply and repair to the payment. A test first edits the save, then starts the game from it,
 * usually with one of the screens open; edits to the save after that do not reach the running
 * game. Cards are found by their place in the list or by their reward, and are reused for later
 * orders. Many tests therefore check that a card keeps nothing of its former order and that the
 * list holds still while orders come and go.
 */
#include "Game/Features/Orders/OrdersCommands.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Scene/Theme.h"
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "Game/UI/Orders/GarageTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Testing
{
namespace
{
using namespace Game;
using testing::Contains;
using testing::ElementsAre;

// Names for the flag of SaveOrder, which would be unreadable as a bare true or false.
constexpr bool PENDED = true;
constexpr bool ACTIVE = false;

// Tells the cards apart by their rewards.
class OrdersScreens : public GarageTest
{
protected:
    // In a card's column the name comes first and the reward second. The reward is as shown, so
    // 1250 reads "1.2K".
    Texts Rewards()
    {
        Texts rewards;
        for (Engine::Node* card : AllSeen("Order"))
            rewards.push_back(TextsOf(Find(*card, "Column")).at(1));
        return rewards;
    }

    // Counts only the cards on show, so an index means another card once one above it has gone.
    // Tests that follow a card through such a change keep the reference instead.
    Engine::Node& Card(int idx) { return *AllSeen("Order").at(idx); }

    // One flag for each detail chip, in the card's order; true where the count is in the colour
    // that marks a lack of stock.
    std::vector<bool> Shortages(int cardIdx)
    {
        std::vector<bool> shortages;
        for (Engine::Node* chip : FindAll(Card(cardIdx), "Detail"))
            shortages.push_back(chip->FindAll<Engine::Text>().at(0)->GetColor() == Theme::CORAL_INK);
        return shortages;
    }
};

TEST_F(OrdersScreens, OrdersAreTakenUntilTheSlotsAreFull)
{
    for (const float reward : {100, 1250, 300, 400})
        SaveOrder(PENDED, reward);
    SaveStock(0, 0);
    GameHarness& game = Start("PendedOrdersToggle");
    EXPECT_EQ(TextsOf(Card(1)), (Texts{"Pipsqueak", "1.2K", "2", "1", "Decline", "Take the order"}));
    // The storage is empty, yet a waiting order marks no shortage; only active ones do.
    EXPECT_THAT(Shortages(1), ElementsAre(false, false));
    EXPECT_EQ(Read("FreeSlots"), Texts{"2 free"});

    // Works from the bottom up, so that the indices of the cards still to be tapped do not shift.
    // The rewards 300 and 100 are taken in that order, and 1250 is declined.
    game.Tap(Find(Card(2), "Take"));
    game.Tap(Find(Card(1), "Cancel"));
    game.Tap(Find(Card(0), "Take"));
    EXPECT_EQ(Rewards(), Texts{"400"});
    EXPECT_EQ(Read("FreeSlots"), Texts{"0 free"});
    EXPECT_FALSE(IsEnabled("Take"));

    game.Tap("ActiveOrdersToggle");
    EXPECT_EQ(Rewards(), (Texts{"300", "100"}));
    EXPECT_EQ(Read("FreeSlots"), Texts{"0/2"});
}

TEST_F(OrdersScreens, MoreOrdersThanSlotsLeaveNoneFree)
{
    for (int i = 0; i < 3; ++i)
        SaveOrder(ACTIVE, 100);
    GameHarness& game = Start("ActiveOrdersToggle");
    // Three orders on two slots would give minus one; both screens show zero instead.
    EXPECT_EQ(Read("FreeSlots"), Texts{"0/2"});
    game.Tap("PendedOrdersToggle");
    EXPECT_EQ(Read("FreeSlots"), Texts{"0 free"});
}

TEST_F(OrdersScreens, ANewOrderTakesAFreedCardToTheEndOfTheList)
{
    SaveOrder(PENDED, 1);
    SaveOrder(PENDED, 2);
    GameHarness& game = Start("PendedOrdersToggle");
    const Engine::Node* first = &Card(0);
    game.Tap(Find(Card(0), "Cancel"));
    // The next order is due after 10 seconds. It gets the node of the cancelled one, which has to
    // move from the top of the list to the end.
    game.Wait(10);

    ASSERT_EQ(Rewards().size(), 2u);
    EXPECT_EQ(&Card(1), first);
    EXPECT_LT(Card(1).WorldPosition().y, Card(0).WorldPosition().y);
    // The new order needs one kind of detail where the old one needed two, so the spare chip must
    // be hidden.
    EXPECT_EQ(FindAll(Card(1), "Detail").size(), 1u);
    game.Tap(Find(Card(1), "Take"));
    // The saved orders have the ids 0 and 1 and the new one has 2. The reused button must act on
    // the new id.
    EXPECT_THAT(game.Service<OrdersService>().ActiveOrdersIds(), ElementsAre(2));
}

TEST_F(OrdersScreens, AnOrderThatComesAndGoesInOneFrameGetsNoCard)
{
    GameHarness& game = Start("PendedOrdersToggle");
    const int id = game.Service<OrdersService>().AddPendedOrder();
    // The event and the command are both sent before the next step, so the order is already
    // cancelled when the screen hears that it was made.
    game.Send<OrderCreatedEv>().Set(id);
    game.Send<OrderCancelCmd>().Set(id);
    game.Step(2);
    EXPECT_EQ(Rewards(), Texts{});
    EXPECT_EQ(Read("EmptyHint"), Texts{"Nobody is waiting. The next customer is on the way!"});
}

TEST_F(OrdersScreens, TheCardsInSightStayPutWhenOneAboveThemTimesOut)
{
    // This order leaves after 5 seconds, before the next one is due at 10 and long before the
    // others at 30, so its going is the only change to the list.
    SaveOrder(PENDED, 1).PendedSecsLeft = 5;
    for (int i = 0; i < 9; ++i)
        SaveOrder(PENDED, 2);
    GameHarness& game = Start("PendedOrdersToggle");
    Engine::Node& card = Card(6);
    game.ScrollTo(card);
    const float y = card.WorldPosition().y;
    ASSERT_EQ(Rewards().front(), "1");

    game.WaitUntil([&] { return Rewards().front() == "2"; });
    // Removing the top card shortens the list above this one, so the scroll has to make up for
    // that height.
    EXPECT_NEAR(card.WorldPosition().y, y, 0.01f);
}

TEST_F(OrdersScreens, TheFingerKeepsItsCardWhileOrdersComeAndGo)
{
    using EAction = Engine::Input::EPointerAction;
    // Twelve seconds lie just after the arrival at 10. The list first grows to eleven cards and
    // then loses its top one, all while the pointer is held down.
    SaveOrder(PENDED, 1).PendedSecsLeft = 12;
    for (int i = 0; i < 9; ++i)
        SaveOrder(PENDED, 2);
    GameHarness& game = Start("PendedOrdersToggle");
    const Engine::Node& card = Card(3);
    const Engine::Vec2 grip = card.WorldBounds().Center();
    const auto point = [&](EAction action, float pixelsUp) {
        game.Facilities().Input.QueuePointer(action, grip + Engine::Vec2{20, pixelsUp});
        game.Step();
    };

    game.Facilities().Input.QueuePointer(EAction::Press, grip);
    point(EAction::Move, 0);
    point(EAction::Move, 250);
    game.WaitUntil([&] { return Rewards().size() == 11; });
    game.WaitUntil([&] { return Rewards().front() == "2"; });
    point(EAction::Move, 300);
    // The card is where the last move put the pointer, 300 above the grip, so neither the arrival
    // nor the loss has shifted it.
    EXPECT_NEAR(card.WorldBounds().Center().y, grip.y + 300, 0.01f);
}

TEST_F(OrdersScreens, AButtonWhoseCardGoesUnderTheFingerDoesNotComeBackPressed)
{
    SaveOrder(PENDED, 1).PendedSecsLeft = 5;
    GameHarness& game = Start("PendedOrdersToggle");
    const Engine::Node& button = Seen("Cancel");
    const Engine::Vec2 pixel = button.WorldBounds().Center();
    game.Facilities().Input.QueuePointer(Engine::Input::EPointerAction::Press, pixel);
    // The order times out while its button is held, so the release reaches a hidden button. The
    // next order, due at 10 seconds, brings the same button back, and its colour must be the plain
    // one.
    game.WaitUntil([&] { return !IsSeen(button); });
    game.Facilities().Input.QueuePointer(Engine::Input::EPointerAction::Release, pixel);
    game.WaitUntil([&] { return IsSeen(button); });
    EXPECT_EQ(button.Find<Engine::Image>()->GetColor(), Theme::WHITE);
}

TEST_F(OrdersScreens, AShortOrderIsSuppliedByVanThenRepairedAndPaid)
{
    SaveOrder(ACTIVE, 100);
    SaveStock(1, 1);
    // One less than the load will cost. The van takes the order's two tyres at 10 and one oil at
    // 20, which makes 40.
    Saved().Ms = 39;
    GameHarness& game = Start("ActiveOrdersToggle");
    EXPECT_THAT(Shortages(0), ElementsAre(true, false));
    EXPECT_FALSE(IsEnabled("Clear"));

    game.Tap("LoadVan");
    EXPECT_EQ(Read("Van"), (Texts{"In the van 3/10", "Clear", "Send", "40", "2", "1"}));
    EXPECT_FALSE(IsEnabled("Send"));
    game.SetMoney(40);
    game.Tap("Send");
    EXPECT_EQ(Read("Van"), (Texts{"The van is back in 00:09", "2", "1"}));
    EXPECT_EQ(Read("Actions"), Texts{"Waiting for the van"});
    // Nothing can be done for the order while a tyre is missing, so the marker stays off.
    EXPECT_FALSE(IsMarked("ActiveOrdersToggle"));

    game.Wait(5);
    EXPECT_EQ(Read("State"), Texts{"The van is back in 00:04"});
    game.Wait(5);
    EXPECT_EQ(Read("State"), Texts{"In the van 0/10"});
    EXPECT_THAT(Shortages(0), ElementsAre(false, false));
    EXPECT_EQ(Read("Actions"), (Texts{"Repair", "00:03", "Staff", "25", "00:16"}));
    EXPECT_TRUE(IsMarked("ActiveOrdersToggle"));

    game.Tap("Repair");
    // About half of the player's repair, which takes a little over three seconds; hence the
    // progress near 0.5 and one whole second left.
    game.Wait(1.57f);
    EXPECT_EQ(TextsOf(Card(0)), (Texts{"Pipsqueak", "100", "Under repair", "00:01"}));
    EXPECT_NEAR(Card(0).FindAll<UiProgressBar>().at(0)->CurrentProgress(), 0.5f, 0.02f);
    EXPECT_FALSE(IsMarked("ActiveOrdersToggle"));

    game.Wait(3);
    EXPECT_EQ(Rewards(), Texts{});
    EXPECT_EQ(Read("FreeSlots"), Texts{"2/2"});
    // The van took all of the 40, and the player's own repair has no fee, so the reward is all
    // there is.
    EXPECT_EQ(game.Model().Ms, 100);
}

TEST_F(OrdersScreens, EachRepairButtonWaitsForItsRepairerAndStaffForTheFee)
{
    for (int i = 0; i < 3; ++i)
        SaveOrder(ACTIVE, 100);
    Saved().Upgrades.IdToLvl.Set("apprentice", 1);
    // One less than the staff fee of 25, so after the first repair both buttons are disabled: the
    // player is busy and the staff cannot be paid.
    Saved().Ms = 24;
    GameHarness& game = Start("ActiveOrdersToggle");
    EXPECT_EQ(Read("FreeStaff"), Texts{"1/1"});

    game.Tap("Repair");
    EXPECT_FALSE(IsEnabled("Repair"));
    EXPECT_FALSE(IsEnabled("Staff"));
    EXPECT_FALSE(IsMarked("ActiveOrdersToggle"));

    // Enough for two fees. After one is paid, the staff button can only be disabled because the
    // one apprentice is busy.
    game.SetMoney(50);
    EXPECT_TRUE(IsMarked("ActiveOrdersToggle"));
    game.Tap("Staff");
    EXPECT_EQ(Read("FreeStaff"), Texts{"0/1"});
    EXPECT_FALSE(IsEnabled("Staff"));

    // The player started first and needs about 3 seconds against 16 for the staff, so the order
    // that goes is the player's and only that button returns.
    game.WaitUntil([&] { return Rewards().size() == 2; });
    EXPECT_TRUE(IsEnabled("Repair"));
    EXPECT_FALSE(IsEnabled("Staff"));
}

TEST_F(OrdersScreens, TheVanButtonIsDisabledWhileNothingOfTheOrderFits)
{
    SaveOrder(ACTIVE, 100);
    SaveStock(0, 6);
    // Nine tyres leave room for one more piece, so a single tap fills the van although the order
    // needs three. Taking one piece out makes the button usable again.
    Saved().Storage.VanDetailIdToCount = {{"tyre", 9}};
    GameHarness& game = Start("ActiveOrdersToggle");
    game.Tap("LoadVan");
    EXPECT_EQ(Read("State"), Texts{"In the van 10/10"});
    EXPECT_FALSE(IsEnabled("LoadVan"));

    game.Tap(Find(Seen("Cargo"), "Detail"));
    EXPECT_EQ(Read("Cargo"), Texts{"9"});
    EXPECT_TRUE(IsEnabled("LoadVan"));
}

TEST_F(OrdersScreens, ThePlayersEstimateShowsALostBuffAtTheNextOpening)
{
    SaveOrder(ACTIVE, 100);
    // Barely above one half, so food soon falls past the mark and the repair grows from 3 to 4
    // seconds. The wait asks the service, and the screen is then opened anew to read its estimate.
    Saved().NeedFood.Value = 0.505f;
    GameHarness& game = Start("ActiveOrdersToggle");
    EXPECT_THAT(Read("Repair"), Contains("00:03"));

    game.WaitUntil([&] { return game.Service<OrdersService>().GetRepairEstDuration(0, false) >= 4; });
    game.Tap("StorageToggle");
    game.Tap("ActiveOrdersToggle");
    EXPECT_THAT(Read("Repair"), Contains("00:04"));
}

TEST_F(OrdersScreens, AnOrderTakenElsewhereUsesUpASlotOnTheOpenScreen)
{
    SaveOrder(PENDED, 100);
    GameHarness& game = Start("ActiveOrdersToggle");
    // Takes the order by command instead of by its button, so the open screen of active orders
    // learns of it only from the game.
    game.Send<OrderTakeCmd>().Set(0);
    game.Step();
    EXPECT_EQ(Rewards(), Texts{"100"});
    EXPECT_EQ(Read("FreeSlots"), Texts{"1/2"});
}

TEST_F(OrdersScreens, TheRewardFliesFromWhereTheCardWasThoughTheListMoves)
{
    for (int i = 0; i < 6; ++i)
        SaveOrder(ACTIVE, 100);
    GameHarness& game = Start("ActiveOrdersToggle");
    Engine::Node& card = Card(5);
    game.ScrollTo(Find(card, "Repair"));
    game.Tap(Find(card, "Repair"));
    // Noted while the card is still there, as it will be gone when the reward flies.
    const float cardY = card.WorldBounds().Center().y;
    const float neighbourY = Card(4).WorldPosition().y;

    game.WaitUntil([&] { return TryFind(Seen("FlyIcons"), "Image") != nullptr; });
    // Makes sure that the list has really moved; otherwise the check below would pass even for an
    // icon that starts from the moved list.
    ASSERT_LT(Card(4).WorldPosition().y, neighbourY - 50);
    EXPECT_NEAR(Find(Seen("FlyIcons"), "Image").WorldBounds().Center().y, cardY, 5);
}

TEST_F(OrdersScreens, TheOrdersMarkerTellsOfNewsAndNeverOfAnEmptyList)
{
    GameHarness& game = Start();
    EXPECT_FALSE(IsMarked("PendedOrdersToggle"));
    // The first order comes while its screen is closed and sets the marker. The second comes with
    // the screen open and does not.
    game.Wait(10);
    EXPECT_TRUE(IsMarked("PendedOrdersToggle"));

    game.Tap("PendedOrdersToggle");
    game.Wait(10);
    ASSERT_EQ(Rewards().size(), 2u);
    EXPECT_FALSE(IsMarked("PendedOrdersToggle"));

    // Declining one of two orders leaves one waiting and sets the marker, even with the screen
    // open. Taking the last one empties the list, and the marker goes.
    game.Tap("Cancel");
    EXPECT_TRUE(IsMarked("PendedOrdersToggle"));
    game.Tap("Take");
    EXPECT_FALSE(IsMarked("PendedOrdersToggle"));
}

TEST_F(OrdersScreens, RelocationRenewsTheOpenScreen)
{
    SaveOrder(ACTIVE, 100);
    SaveOrder(PENDED, 1);
    // The stands and the money are what the relocation asks for. The orders, the apprentice and
    // the van on its way are there to be cleared by it.
    Saved().Stands.DetailIdToLvl = {{"tyre", 3}, {"oil", 3}};
    Saved().Upgrades.IdToLvl.Set("apprentice", 1);
    Saved().Storage.VanDetailIdToCount = {{"oil", 1}};
    Saved().Storage.VanSecsLeft = 9;
    Saved().Ms = 1000;
    GameHarness& game = Start("ActiveOrdersToggle");
    Relocate();

    EXPECT_EQ(Rewards(), Texts{});
    // The new area has three slots where the first had two, and the apprentice is gone, so no
    // staff is counted.
    EXPECT_EQ(Read("Header"), (Texts{"Repairs", "3/3", "0/0"}));
    EXPECT_EQ(Read("State"), Texts{"In the van 0/10"});
    EXPECT_EQ(Read("Cargo"), Texts{});
    EXPECT_FALSE(IsMarked("ActiveOrdersToggle"));
    game.Tap("PendedOrdersToggle");
    // Exactly one order waits after the move, and it is not the saved one, whose reward was 1.
    EXPECT_THAT(Rewards(), ElementsAre(testing::Ne("1")));
}
}
}
