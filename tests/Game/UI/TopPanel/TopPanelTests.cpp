/*
 * Checks the money counters and the area button of the top panel in a game that runs inside the
 * test. Each test starts a harness, mostly from a save made for one stage, changes the game by a
 * command, a tap or SetMoney, and reads the texts and scales of named nodes. The helpers that
 * watch a counter or a pulse step frames themselves, so whatever follows them sees a later moment
 * of the game.
 */
#include "Game/Features/Area/AreaCommands.h"
#include "Game/Features/Rewards/RewardsCommands.h"
#include "Game/UI/Area/UiAreaScreen.h"
#include "Game/UI/TopPanel/UiTopPanel.h"
#include "support/GameHarness.h"
#include "support/SaveAt.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
using namespace Game;
using Texts = std::vector<std::string>;

GameOptions At(const Stage& stage)
{
    return {.Save = SaveAt(FixtureContent().Configs, stage)};
}

Engine::Node& InPanel(GameHarness& game, std::string_view name)
{
    return Find(game.Panel<UiTopPanel>().GetNode(), name);
}

// Every amount that a counter shows from now until all icons have landed.
Texts WatchCounter(GameHarness& game, std::string_view name)
{
    Texts shown;
    for (int frame = 0; frame < 120; ++frame)
    {
        // Read before the step, so the first entry is the amount from before any icon lands.
        const std::string text = TextsOf(InPanel(game, name)).at(0);
        if (shown.empty() || shown.back() != text)
            shown.push_back(text);
        game.Step();
    }
    return shown;
}

bool DoesAreaButtonPulse(GameHarness& game)
{
    // A pulse that has just been stopped is back at rest within this frame.
    game.Step();
    const Engine::Node& button = InPanel(game, "Area");
    // Stops at the first frame in which the scale leaves 1; 180 frames at rest count as no pulse.
    for (int frame = 0; frame < 180 && button.Scale.x == 1; ++frame)
        game.Step();
    return button.Scale.x != 1;
}

TEST(TopPanel, ShowsSoftMoneyCompactAndHardMoneyInFull)
{
    GameHarness game(At({.Ms = 12345, .Mh = 12345}));
    EXPECT_EQ(TextsOf(InPanel(game, "Ms")), Texts{"12.3K"});
    EXPECT_EQ(TextsOf(InPanel(game, "Mh")), Texts{"12345"});

    game.SetMoney(7, 8);
    EXPECT_EQ(TextsOf(InPanel(game, "Ms")), Texts{"7"});
    EXPECT_EQ(TextsOf(InPanel(game, "Mh")), Texts{"8"});
}

TEST(TopPanel, CountsUpInWholeSharesAsIconsLand)
{
    GameHarness game(At({.Ms = 500, .Mh = 20}));
    game.Send<RewardGrantCmd>().Set(std::make_shared<RewardDescMsFixed>(100), ESource::Qa, nullptr);
    EXPECT_EQ(WatchCounter(game, "Ms"), (Texts{"500", "525", "550", "575", "600"}));

    game.Send<RewardGrantCmd>().Set(std::make_shared<RewardDescMhFixed>(10), ESource::Qa, nullptr);
    // 10 does not split evenly into four steps: three add 2 and the last adds the remaining 4, so
    // the count still ends on 30.
    EXPECT_EQ(WatchCounter(game, "Mh"), (Texts{"20", "22", "24", "26", "30"}));
}

TEST(TopPanel, ShowsMoneySpentDuringAFlightWhenTheLastIconLands)
{
    GameHarness game(At({.Ms = 500}));
    game.Send<RewardGrantCmd>().Set(std::make_shared<RewardDescMsFixed>(100), ESource::Qa, nullptr);
    game.Step(3);
    // The counter goes on to 575 although only 40 is left, and takes up the real amount with the
    // last icon.
    game.SetMoney(40);
    EXPECT_EQ(WatchCounter(game, "Ms"), (Texts{"500", "525", "550", "575", "40"}));
}

TEST(TopPanel, AreaButtonOpensTheAreaScreen)
{
    GameHarness game;
    game.Tap(InPanel(game, "Area"));
    EXPECT_TRUE(game.Screen<UiAreaScreen>().IsShown());
}

TEST(TopPanel, MoneyAloneFillsTheBarButDoesNotInviteToRelocate)
{
    GameHarness game(At({}));
    EXPECT_NE(TextsOf(InPanel(game, "AreaProgress")), Texts{"100%"});

    game.SetMoney(1e9f);
    EXPECT_EQ(TextsOf(InPanel(game, "AreaProgress")), Texts{"100%"});
    EXPECT_FALSE(DoesAreaButtonPulse(game));
}

TEST(TopPanel, InvitesToRelocateFromCompleteStandsUntilTheMove)
{
    GameHarness game(At({.Progress = 1, .Ms = 1e9f}));
    EXPECT_TRUE(DoesAreaButtonPulse(game));

    game.Send<AreaChangeCmd>();
    EXPECT_FALSE(DoesAreaButtonPulse(game));
    EXPECT_EQ(TextsOf(InPanel(game, "Ms")), Texts{"0"});
    EXPECT_NE(TextsOf(InPanel(game, "AreaProgress")), Texts{"100%"});
}

TEST(TopPanel, NeverInvitesToRelocateFromTheLastArea)
{
    // Areas are counted from zero. Apart from the area, the save equals that of the test above,
    // which does invite.
    const int lastArea = static_cast<int>(FixtureContent().Configs.Areas.Areas.size()) - 1;
    GameHarness game(At({.Area = lastArea, .Progress = 1, .Ms = 1e9f}));
    EXPECT_EQ(TextsOf(InPanel(game, "AreaProgress")), Texts{"100%"});
    EXPECT_FALSE(DoesAreaButtonPulse(game));
}
}
}
