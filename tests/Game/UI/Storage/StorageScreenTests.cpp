/*
 * Checks the storage screen, where details are loaded into a van, paid for, sent off and
 * delivered, and the mark on its toggle. A test fills the save first and then calls Start, with
 * the toggle's name when the screen should be open; later changes come from taps, commands and
 * waiting. Rows are compared as single strings, so a wrong count, price or button state appears in
 * one message. The last test uses the shipped content to check that the layout fits.
 */
#include "Game/Features/Stands/StandsCommands.h"
#include "Game/Features/Techs/TechsCommands.h"
#include "Game/UI/Orders/GarageTest.h"
#include "Game/UI/Storage/UiStorageScreen.h"

namespace Testing
{
namespace
{
using namespace Game;

constexpr int TYRES = 0;
constexpr int OILS = 1;

// Reads a row from left to right.
class StorageScreen : public GarageTest
{
protected:
    // The row is looked up again on each call, so the result stays right after rows were added or
    // replaced.
    Engine::Node& AddButton(int row) { return Find(*AllSeen("StorageRow").at(row), "Add"); }

    // Joins what is stored, what is in the van, what the next load adds, the button's texts and
    // its state. "0|0|+5|Load 5|50|on" offers five units for 50.
    std::string Row(int row)
    {
        std::string line;
        for (const char* name : {"InStorage", "InVan", "AddReady", "Add"})
            for (const std::string& text : TextsOf(Find(*AllSeen("StorageRow").at(row), name)))
                line += text + '|';
        return line + (IsEnabledButton(AddButton(row)) ? "on" : "off");
    }
};

TEST_F(StorageScreen, ARowOffersWhatTheModeTheRoomAndTheMoneyAllow)
{
    SaveStock(0, 3);
    Saved().Ms = 95;
    GameHarness& game = Start("StorageToggle");
    // The button of the chosen mode is the disabled one, so this shows that the screen opens in
    // the mode for single units.
    EXPECT_FALSE(IsEnabled("ModeX1"));
    EXPECT_EQ(Row(TYRES), "0|0|+1|Load 1|10|on");

    game.Tap("ModeX5");
    EXPECT_TRUE(IsEnabled("ModeX1"));
    EXPECT_EQ(Row(TYRES), "0|0|+5|Load 5|50|on");
    // At 20 each, 95 would pay for four, so it is the room left in the storage that cuts five to
    // three.
    EXPECT_EQ(Row(OILS), "3|0|+3|Load 3|60|on");

    game.Tap("ModeMax");
    // The money sets the limit here: 95 pays for nine at 10 each, while the van could take ten.
    EXPECT_EQ(Row(TYRES), "0|0|+9|Load 9|90|on");
    game.Tap(AddButton(TYRES));
    // With 5 left nothing can be added, yet the button still quotes the price of one unit so that
    // the player sees what is needed.
    EXPECT_EQ(Row(TYRES), "0|9|+0|Load 1|10|off");
    EXPECT_EQ(Row(OILS), "3|0|+0|Load 1|20|off");

    // Enough for more units than an int can count; the van has room for one.
    game.SetMoney(1e20f);
    EXPECT_EQ(Row(OILS), "3|0|+1|Load 1|20|on");
}

TEST_F(StorageScreen, TheCargoIsEditedSentAndDelivered)
{
    SaveStock(0, 0);
    Saved().Ms = 500;
    GameHarness& game = Start("StorageToggle");
    game.Tap(AddButton(TYRES));
    game.Tap("Clear");
    // An empty cargo can be neither cleared nor sent.
    EXPECT_FALSE(IsEnabled("Clear"));
    EXPECT_FALSE(IsEnabled("Send"));

    game.Tap(AddButton(OILS));
    game.Tap("ModeX5");
    game.Tap(AddButton(TYRES));
    game.Tap(*AllSeen("Detail").at(1));
    // The oil, loaded first, is detail 0 and the tyres are detail 1. Tapping a detail takes one
    // unit out: five tyres become four, the total falls from 6 to 5, and the price is 20 + 4 * 10
    // = 60.
    EXPECT_EQ(Read("Van"), (Texts{"In the van 5/10", "Clear", "Send", "60", "1", "4"}));
    game.Tap(*AllSeen("Detail").at(0));
    EXPECT_EQ(Read("Cargo"), Texts{"4"});

    game.Tap("Send");
    // While the van is away nothing can be loaded, whatever money and room are left.
    EXPECT_EQ(Row(TYRES), "0|4|+0|Load 1|10|off");
    // The waits add up. The trip takes ten seconds, half out and half back: after 2.5 the marker
    // is at 2.5 / 5 = 0.5 of the path, and after 9 it is on its way back at (10 - 9) / 5 = 0.2,
    // mirrored.
    for (const auto& [secs, text, share, facing] :
         {std::tuple{2.5f, "The van is back in 00:07", 0.5f, 1}, {6.5f, "The van is back in 00:00", 0.2f, -1}})
    {
        game.Wait(secs);
        const Engine::Rect path = Seen("Path").WorldBounds();
        EXPECT_EQ(Read("Van"), Texts{text});
        EXPECT_NEAR((Seen("Marker").WorldPosition().x - path.Min.x) / path.Size.x, share, 0.02f);
        EXPECT_EQ(Seen("Marker").Scale.x, facing);
    }

    game.Wait(1);
    // The four tyres have moved from the van to the storage, and the mode for five units is still
    // chosen.
    EXPECT_EQ(Row(TYRES), "4|0|+5|Load 5|50|on");
    EXPECT_EQ(Read("State"), Texts{"In the van 0/10"});
    game.Tap(Find(Seen("StorageScreen"), "Close"));
    EXPECT_FALSE(game.Screen<UiStorageScreen>().IsShown());
}

TEST_F(StorageScreen, TheThreeCountsFitSideBySideHoweverThinTheirShares)
{
    GameHarness& game = Start("StorageToggle");
    UiStorageItem& item = game.Screen<UiStorageScreen>().GetItem(*game.Configs().FindDetailId("tyre"));
    const Engine::Rect track = Find(item.GetNode(), "InStorage").WorldBounds();
    // Covers an empty row, shares of 1 in 500 that are narrower than their digits, a row filled
    // exactly by 480 + 10 + 10, one count that takes everything, and a stock far above the
    // maximum.
    for (const auto [stored, inVan, add, max] :
         {std::array{0, 0, 0, 10}, {1, 1, 1, 500}, {480, 10, 10, 500}, {0, 500, 0, 500}, {999, 45, 0, 10}})
    {
        item.SetCount(stored, inVan, add, 1, max);
        // Walks from label to label: each must start where the one before ended, so they neither
        // overlap nor leave a gap, and the last must end inside the track.
        float edge = track.Min.x;
        for (const char* name : {"InStorage", "InVan", "AddReady"})
        {
            Engine::Node& label = Find(Find(item.GetNode(), name), "Label");
            EXPECT_TRUE(label.Find<Engine::Text>()->Layout().Fits) << stored << ' ' << name;
            EXPECT_NEAR(label.WorldBounds().Min.x, edge, 0.01f) << stored << ' ' << name;
            edge = label.WorldBounds().Max().x;
        }
        EXPECT_LE(edge, track.Max().x + 0.01f);
    }
}

TEST_F(StorageScreen, RowsAndCapacitiesFollowPurchasesAndRelocation)
{
    Saved().Stands.DetailIdToLvl = {{"tyre", 3}};
    Saved().Storage.DetailIdToCount = {{"tyre", 12}};
    Saved().Ms = 5000;
    Saved().Mh = 5;
    GameHarness& game = Start("StorageToggle");
    // Only the tyre stand is built, so the oil has no row yet.
    EXPECT_EQ(AllSeen("StorageRow").size(), 1u);
    EXPECT_EQ(Row(TYRES), "12|0|+0|Load 1|10|off");

    for (int lvl = 0; lvl < 3; ++lvl)
    {
        game.Send<StandPurchaseCmd>().Set(game.Configs().Areas.Areas[1].Stands[OILS]);
        // Each purchase is carried out before the next is sent, so the stand climbs one level at a
        // time.
        game.Step();
    }
    game.Send<TechPurchaseCmd>().Set(game.Configs().Techs.All[2]);
    game.Step();
    EXPECT_EQ(AllSeen("StorageRow").size(), 2u);
    EXPECT_EQ(Row(OILS), "0|0|+1|Load 1|20|on");
    EXPECT_EQ(Read("State"), Texts{"In the van 0/15"});
    // The van has to move down to make room for the new row.
    EXPECT_LT(Seen("Van").WorldPosition().y, AddButton(OILS).WorldPosition().y);

    Relocate();
    EXPECT_EQ(AllSeen("StorageRow").size(), 1u);
    EXPECT_EQ(Row(0), "8|0|+0|Load 1|30|off");
}

TEST_F(StorageScreen, TheMarkerShowsWhenAFullLoadOfTheCheapestDetailsIsWithinReach)
{
    struct Case
    {
        int Tyres;
        int Oils;
        float Ms;
        float VanSecsLeft;
        bool IsMarked;
    };
    // The first case is just enough. Each of the others changes one thing that removes the mark:
    // one unit less money, oils so full that no money helps, or a van that is still away.
    for (const Case& c :
         {Case{2, 0, 120, 0, true}, {2, 0, 119, 0, false}, {2, 5, 1e6f, 0, false}, {2, 0, 120, 9, false}})
    {
        SaveStock(c.Tyres, c.Oils);
        Saved().Storage.VanDetailIdToCount = {{"tyre", 1}};
        Saved().Storage.VanSecsLeft = c.VanSecsLeft;
        Start().SetMoney(c.Ms);
        EXPECT_EQ(IsMarked("StorageToggle"), c.IsMarked) << c.Oils << ' ' << c.Ms << ' ' << c.VanSecsLeft;
    }
}

TEST_F(StorageScreen, AnOverfullKindTakesNoRoomFromTheMarkersLoad)
{
    Saved().Upgrades.IdToLvl.Set("shelves", 1);
    // Twenty tyres are more than the storage holds. If their negative room were added to that of
    // the oils, the load would seem not to fit. Ten oils at 20 each cost exactly the 200 saved.
    SaveStock(20, 0);
    Saved().Ms = 200;
    Start();
    EXPECT_TRUE(IsMarked("StorageToggle"));
}

TEST(FullStorageScreen, TheVanIsInSightBelowTheMostRowsOnTheShortestScreen)
{
    const ConfigsCtx& configs = ShippedContent().Configs;
    const int lastArea = static_cast<int>(configs.Areas.Areas.size()) - 1;
    GameHarness game({.Content = &ShippedContent(), .Save = SaveAt(configs, {.Area = lastArea}), .Screen = {600, 960}});
    game.Tap("StorageToggle");
    Engine::Node& list = Find(game.Root(), "List");
    // Confirms that this area really gives the largest number of rows; with fewer, the check of
    // the van's position would prove little.
    ASSERT_EQ(std::ssize(FindAll(list, "StorageRow")), ConfigStorage::MAX_DETAIL_KINDS);
    EXPECT_GE(Find(list, "Van").WorldBounds().Min.y, list.WorldBounds().Min.y);
}
}
}
