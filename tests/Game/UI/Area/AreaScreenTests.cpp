/*
 * Plays the game through its harness and reads the area screen as a player sees it, as lists of
 * visible texts and area pictures. Tests open the screen by tapping "Area", change the money or
 * start from a prepared stage, then look again. Since the screen takes its progress when it opens,
 * a test that wants fresh numbers has to close and reopen it.
 */
#include "Game/UI/Area/UiAreaScreen.h"
#include "support/GameHarness.h"
#include "support/SaveAt.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using namespace Game;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

GameOptions At(const Stage& stage)
{
    return {.Save = SaveAt(FixtureContent().Configs, stage)};
}

std::vector<std::string> Texts(GameHarness& game)
{
    return TextsOf(game.Screen<UiAreaScreen>().GetNode());
}

// Keeps the area pictures among the visible nodes and drops their folder, so
// "art/areas/harbour.svg" becomes "harbour.svg". Images from other folders are passed over.
std::vector<std::string> Pictures(GameHarness& game)
{
    constexpr std::string_view FOLDER = "art/areas/";
    std::vector<std::string> pictures;
    for (const Engine::Node* node : SeenNodes(game.Screen<UiAreaScreen>().GetNode()))
        if (const auto* image = node->Find<Engine::Image>(); image && image->GetSprite().Path().starts_with(FOLDER))
            pictures.emplace_back(image->GetSprite().Path().substr(FOLDER.size()));
    return pictures;
}

TEST(AreaScreen, ProgressIsThatOfTheOpeningAndOnlyCompleteStandsOfferTheMove)
{
    GameHarness game;
    game.Tap("Area");
    EXPECT_THAT(Pictures(game), ElementsAre("backyard.svg", "harbour.svg"));
    EXPECT_THAT(Texts(game), Contains("17%"));

    // The money would bring the progress to 100%, but the open screen keeps the 17% it opened
    // with.
    game.SetMoney(1'000'000);
    EXPECT_THAT(Texts(game), Contains("17%"));
    game.Tap("Close");
    EXPECT_FALSE(game.Screen<UiAreaScreen>().IsShown());

    game.Tap("Area");
    EXPECT_THAT(Texts(game), Contains("100%"));
    EXPECT_THAT(Texts(game), Contains("There is still work to do"));
    // Full progress is not enough: with stands still incomplete the button is absent, not merely
    // disabled.
    EXPECT_FALSE(TryFind(game.Root(), "Relocate"));
}

TEST(AreaScreen, TheMoveWaitsForItsPriceAndClosesTheScreen)
{
    // One short of the price of 1000, which the button shows as "1K".
    GameHarness game(At({.Progress = 1, .Ms = 999}));
    game.Tap("Area");
    Engine::Node& relocate = Find(game.Root(), "Relocate");
    EXPECT_THAT(TextsOf(relocate), ElementsAre("Move on", "1K"));
    EXPECT_FALSE(IsEnabledButton(relocate));
    EXPECT_THAT(Texts(game), Not(Contains("There is still work to do")));

    // Exactly the price is enough, and the button found earlier must become enabled while the
    // screen stays open.
    game.SetMoney(1000);
    game.Tap(relocate);
    EXPECT_EQ(game.Model().Area.Area, 2);
    EXPECT_FALSE(game.Screen<UiAreaScreen>().IsShown());

    game.Tap("Area");
    EXPECT_THAT(Pictures(game), ElementsAre("harbour.svg", "finish.svg"));
    EXPECT_THAT(Texts(game), Contains("11%"));
    // Area 2 is the last one, so the finish takes the place of a next area. At 11% the closing
    // message is still held back.
    EXPECT_TRUE(TryFind(game.Root(), "LastArea"));
    EXPECT_FALSE(TryFind(game.Root(), "NextArea"));
    EXPECT_THAT(Texts(game), Not(Contains("You made it!")));
}

TEST(AreaScreen, TheCompleteLastAreaShowsTheFinishAndNoMove)
{
    GameHarness game(At({.Area = 2, .Progress = 1, .Ms = 1'000'000}));
    game.Tap("Area");
    EXPECT_THAT(Texts(game), Contains("You made it!"));
    EXPECT_THAT(Pictures(game), ElementsAre("finish.svg"));
    EXPECT_FALSE(TryFind(game.Root(), "Relocate"));
}
}
}
