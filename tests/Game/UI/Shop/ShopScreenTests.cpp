/*
 * Plays the shop in a complete game: taps open the screen and its tabs, SetMoney sets what the
 * player owns, and the tests read texts, stars, bars and button states back from the rows. The
 * helpers look nodes up by name below the game root, so a row is addressed by its name and its
 * position among the rows found. The first group of tests covers buying and what the rows show;
 * the ShopMarks group covers the indicators on the tabs and on the shop's toggle.
 */
#include "Game/Features/Area/AreaCommands.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "support/GameHarness.h"
#include "support/SaveAt.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using namespace Game;
using Engine::Node;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

Node& Row(GameHarness& game, const char* name, int idx)
{
    // An index past the last row throws through at(), so a missing row fails the test instead of
    // reading stray memory.
    return *FindAll(game.Root(), name).at(idx);
}

void Buy(GameHarness& game, Node& row)
{
    // Every row has a node of this name, so the search starts at the row and not at the root.
    game.Tap(Find(row, "Purchase"));
}

// Gives one entry for each purchase button found, in row order. Only the open tab contributes: two
// entries for the stands, six for the upgrades. A row at its maximum shows "Max" in place of a
// price.
std::vector<bool> ReadyButtons(GameHarness& game)
{
    std::vector<bool> ready;
    for (const Node* button : FindAll(game.Root(), "Purchase"))
        ready.push_back(IsEnabledButton(*button));
    return ready;
}

auto LitStars(const Node& row)
{
    return std::ranges::count(row.FindAll<Engine::Image>(), "art/icons/star.svg",
                              [](const Engine::Image* image) { return image->GetSprite().Path(); });
}

float BarOf(const Node& row)
{
    return row.FindAll<UiProgressBar>().at(0)->CurrentProgress();
}

// Names come back in the order of the list below, whatever order the marks appeared in, so tests
// can compare with ElementsAre.
std::vector<std::string> Marked(GameHarness& game)
{
    std::vector<std::string> marked;
    for (const char* name : {"StandsTab", "UpgradesTab", "TechsTab", "ShopToggle"})
        if (TryFind(Find(game.Root(), name), "Indicator"))
            marked.push_back(name);
    return marked;
}

TEST(ShopScreen, AStandGoesFromUnbuiltThroughItsStarsToTheMaximum)
{
    GameHarness game;
    game.SetMoney(10'000);
    game.Tap("ShopToggle");
    Node& oil = Row(game, "Stand", 1);
    EXPECT_THAT(TextsOf(oil), UnorderedElementsAre("Oil change", "Build it to get new orders", "Build", "100"));

    Buy(game, oil);
    EXPECT_THAT(TextsOf(oil), UnorderedElementsAre("Oil change", "Lv. 1", "+50%", "Level up", "100"));
    EXPECT_EQ(LitStars(oil), 0);
    // The bar runs from one star to the next. Level 1 is half way to the first star, level 2 earns
    // it and empties the bar, and level 3 earns the second and, being the maximum, leaves the bar
    // full.
    EXPECT_FLOAT_EQ(BarOf(oil), 0.5f);

    Buy(game, oil);
    EXPECT_EQ(LitStars(oil), 1);
    EXPECT_FLOAT_EQ(BarOf(oil), 0);

    Buy(game, oil);
    EXPECT_THAT(TextsOf(oil), UnorderedElementsAre("Oil change", "Lv. 3", "+300%", "Max"));
    EXPECT_EQ(LitStars(oil), 2);
    EXPECT_FLOAT_EQ(BarOf(oil), 1);
}

TEST(ShopScreen, AnUpgradeShowsAPercentageOrACountByItsTrait)
{
    GameHarness game;
    game.SetMoney(1000);
    game.Tap("ShopToggle");
    game.Tap("UpgradesTab");
    Node& income = Row(game, "Upgrade", 0);
    Buy(game, income);
    EXPECT_THAT(TextsOf(income),
                UnorderedElementsAre("Proper price list", "Every repair pays more", "Lv. 1", "+50%", "+50%", "200"));
    EXPECT_FLOAT_EQ(BarOf(income), 0.5f);

    Node& shelves = Row(game, "Upgrade", 2);
    Buy(game, shelves);
    Buy(game, shelves);
    EXPECT_THAT(TextsOf(shelves),
                UnorderedElementsAre("Shed shelves", "Storage holds more of every part", "Lv. 2", "+10", "Max"));
    // The three purchases together cost 250 of the 1000.
    EXPECT_EQ(game.Model().Ms, 750);
}

TEST(ShopScreen, TechsArePaidInGemsAndLargePricesAreShortened)
{
    GameHarness game;
    game.SetMoney(1000, 12);
    game.Tap("ShopToggle");
    game.Tap("TechsTab");
    Node& row = Row(game, "Tech", 0);
    Buy(game, row);
    EXPECT_EQ(game.Model().Mh, 7);
    EXPECT_THAT(TextsOf(Find(row, "Purchase")), Contains("10"));
    // The first level took 5 of the 12 gems. The next one costs 10, more than the 7 left, so only
    // this row's button goes off.
    EXPECT_THAT(ReadyButtons(game), ElementsAre(false, true, true, true));

    // These are the two sides of the limit: 999 is still written out and 1000 is the first price
    // to be shortened. SetLvl writes to the row directly, so no purchase is needed to reach such
    // prices.
    for (const auto& [cost, text] : {std::pair{999, "999"}, {1000, "1K"}})
    {
        row.Find<UiTechItem>()->SetLvl(1, 2, cost);
        EXPECT_THAT(TextsOf(Find(row, "Purchase")), Contains(text));
    }
}

TEST(ShopScreen, ButtonsFollowTheMoneyAndCatchUpWhenTheirTabIsShown)
{
    GameHarness game;
    game.Tap("ShopToggle");
    EXPECT_THAT(ReadyButtons(game), ElementsAre(false, false));
    // The second stand costs 100, and 99.5 must not be rounded up to it.
    game.SetMoney(99.5f);
    EXPECT_THAT(ReadyButtons(game), ElementsAre(true, false));
    game.SetMoney(100);
    EXPECT_THAT(ReadyButtons(game), ElementsAre(true, true));

    game.Tap("UpgradesTab");
    // This tap closes the shop, so the money changes while no row is in view. The next tap opens
    // it again on the upgrades tab, whose buttons must show the new balance and not the one they
    // were last drawn with.
    game.Tap("ShopToggle");
    game.SetMoney(50);
    game.Tap("ShopToggle");
    EXPECT_THAT(ReadyButtons(game), ElementsAre(false, false, true, false, false, true));
    // The button of the open tab is disabled, which shows that the shop remembered the tab while
    // closed.
    EXPECT_FALSE(IsEnabledButton(Find(game.Root(), "UpgradesTab")));
    EXPECT_TRUE(IsEnabledButton(Find(game.Root(), "StandsTab")));
}

TEST(ShopScreen, TheLastRowCanBeScrolledToAndBought)
{
    GameHarness game;
    game.SetMoney(20);
    game.Tap("ShopToggle");
    game.Tap("UpgradesTab");
    Node& last = Row(game, "Upgrade", 5);
    // Proves that the row starts out of reach; otherwise the purchase would succeed without
    // scrolling and the test would show nothing.
    ASSERT_FALSE(game.CanReach(Find(last, "Purchase")));
    game.ScrollTo(last);
    Buy(game, last);
    EXPECT_THAT(TextsOf(last), Contains("Lv. 1"));
}

TEST(ShopScreen, ARelocationReplacesStandsAndUpgradesEvenWhileTheyAreInView)
{
    GameHarness game({.Save = SaveAt(FixtureContent().Configs, {.Progress = 1, .Ms = 1000})});
    game.Tap("ShopToggle");
    game.Send<AreaChangeCmd>();
    // The command is only queued by Send; the step lets the game carry it out while the stands tab
    // is still open.
    game.Step();
    EXPECT_THAT(TextsOf(Row(game, "Stand", 0)), Contains("Batteries"));
    EXPECT_THAT(ReadyButtons(game), ElementsAre(false, false, false));

    game.Tap("UpgradesTab");
    EXPECT_THAT(TextsOf(Row(game, "Upgrade", 0)), Contains("Ferry contract"));
    EXPECT_EQ(FindAll(game.Root(), "Upgrade").size(), 2u);

    game.Tap("TechsTab");
    // A relocation does not reset techs: all four rows are at their maximum here.
    EXPECT_EQ(FindAll(game.Root(), "Max").size(), 4u);
}

TEST(ShopScreen, AnIdThatIsNoTabIsRefusedAndChangesNothing)
{
    GameHarness game;
    game.Tap("ShopToggle");
    auto& shop = game.Screen<UiShopScreen>();
    EXPECT_THAT([&] { shop.ShowTab(static_cast<EShopTabId>(7)); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("7 is not supported")));
    // The id is checked before the current tab is hidden, so a refused call leaves the stands in
    // view.
    EXPECT_TRUE(shop.Stands().IsShown());
}

TEST(ShopMarks, StandsAndUpgradesAreMarkedWhileAffordable)
{
    GameHarness game;
    game.Tap("ShopToggle");
    // 20 buys the cheapest upgrade but no stand, 100 buys both kinds and 19 buys neither. The
    // toggle is marked as soon as one of its tabs is.
    game.SetMoney(20);
    EXPECT_THAT(Marked(game), ElementsAre("UpgradesTab", "ShopToggle"));
    game.SetMoney(100);
    EXPECT_THAT(Marked(game), ElementsAre("StandsTab", "UpgradesTab", "ShopToggle"));
    game.SetMoney(19);
    EXPECT_THAT(Marked(game), IsEmpty());
}

TEST(ShopMarks, SeenTechsStayUnmarkedUntilNoneWasAffordable)
{
    GameHarness game;
    game.Tap("ShopToggle");
    // Money stays at 0 throughout, so no stand or upgrade can mark the toggle and blur the result.
    game.SetMoney(0, 5);
    EXPECT_THAT(Marked(game), ElementsAre("TechsTab", "ShopToggle"));

    game.Tap("TechsTab");
    EXPECT_THAT(Marked(game), IsEmpty());
    // A tech costs 5 gems. At 6 and 7 it is affordable but already seen, so no mark returns. At 4
    // nothing is affordable, which forgets that it was seen, so the 5 after the loop marks it
    // again. The 4 therefore has to come last.
    for (const int gems : {6, 7, 4})
    {
        game.SetMoney(0, gems);
        EXPECT_THAT(Marked(game), IsEmpty()) << gems;
    }

    game.SetMoney(0, 5);
    EXPECT_THAT(Marked(game), ElementsAre("TechsTab", "ShopToggle"));
}
}
}
