/*
 * Checks two splashes: a loading one that counts its shows and hides and prints progress, and a
 * privacy one whose Show returns a task that stays pending until the player confirms. The answer
 * is kept in the preferences, which decide whether a later Show waits at all.
 */
#include "Game/UI/Splashes/UiLoadingSplash.h"
#include "Game/UI/Splashes/UiPrivacyPolicySplash.h"
#include "Game/UI/TestUiRoot.h"
#include "engine/canvas/Text.h"

#include <gmock/gmock.h>

namespace Game
{
namespace
{
struct LoadingSplash : testing::Test, Testing::TestRuntime
{
    Engine::Node& Node = Canvas.AddChild("Splash");
    Engine::Text& Info = Node.Add<Engine::Text>();
    UiLoadingSplash& Splash = Node.Add<UiLoadingSplash>({.InfoText = Info});
};

TEST_F(LoadingSplash, EachShowNeedsItsOwnHideAndExtraHidesDoNoHarm)
{
    // Hides without a show must not be saved up. The count stays at 0, two shows make it 2, and
    // one hide leaves 1, so the splash is still visible.
    Splash.Hide();
    Splash.Hide();
    Splash.Show();
    Splash.Show();
    Splash.Hide();
    EXPECT_TRUE(Node.IsActiveSelf());

    Splash.Hide();
    EXPECT_FALSE(Node.IsActiveSelf());
}

TEST_F(LoadingSplash, DelayedHidesRunSideBySide)
{
    Splash.Show();
    Splash.Show();
    Splash.StartDelayedHide(0.5f);
    Splash.StartDelayedHide(0.25f);

    // Both delays run from the same moment, so the second ends here and the first a step later.
    // One after the other they would take 0.75 seconds.
    Step(1, 0.25f);
    EXPECT_TRUE(Node.IsActiveSelf());
    Step(1, 0.25f);
    EXPECT_FALSE(Node.IsActiveSelf());
}

TEST_F(LoadingSplash, ProgressIsAWholePercentage)
{
    Splash.SetProgress(0.456f);
    // 45.6 is rounded to the nearest whole number, not cut to 45.
    EXPECT_EQ(Info.GetText(), "46%");
}

struct PrivacySplash : testing::Test, Testing::TestUiRoot
{
    Engine::Node& Node = Canvas.AddChild("Splash");
    UiButton& Terms = AddButton(Node, {0, 200});
    UiButton& Policy = AddButton(Node, {0, 0});
    UiButton& Confirm = AddButton(Node, {0, -200});
    UiPrivacyPolicySplash& Splash = Node.Add<UiPrivacyPolicySplash>({Terms, Policy, Confirm, "terms", "policy"});
};

TEST_F(PrivacySplash, OnlyTheConfirmButtonEndsTheWait)
{
    // The task is kept so that the test can see when the wait ends.
    const Engine::Task<> shown = Splash.Show();
    Tap(Terms.GetNode());
    Tap(Terms.GetNode());
    Tap(Policy.GetNode());
    EXPECT_THAT(Device.OpenedLinks, testing::ElementsAre("terms", "terms", "policy"));
    EXPECT_TRUE(shown.IsPending());
    // Reading the links must not count as acceptance, so the key is still absent.
    EXPECT_FALSE(Facilities().Preferences.HasKey("is_privacy_accepted"));

    Tap(Confirm.GetNode());
    EXPECT_TRUE(shown.IsDone());
    EXPECT_FALSE(Node.IsActiveSelf());
    EXPECT_EQ(Facilities().Preferences.GetInt("is_privacy_accepted"), 1);
}

TEST_F(PrivacySplash, APlayerWhoAcceptedIsNotAskedAgain)
{
    Facilities().Preferences.SetInt("is_privacy_accepted", 1);

    // The stored answer completes the task at once, without a tap or a step.
    EXPECT_TRUE(Splash.Show().IsDone());
    EXPECT_FALSE(Node.IsActiveSelf());
}
}
}
