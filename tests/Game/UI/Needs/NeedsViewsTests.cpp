/*
 * Checks the panel of need chips and the screen that a tapped chip opens, both against one running
 * game. The save has health at 40% with two options, so buying one changes the model, and the
 * chips and the screen are then read to see that they follow. Other tests change a need through
 * its service, or set the timers in the model before a screen opens. Longer captions are taken
 * from the localization by key, so only the choice of caption is tested there.
 */
#include "Game/Features/Needs/NeedsService.h"
#include "Game/Scene/Pieces.h"
#include "Game/UI/Needs/UiNeedScreen.h"
#include "Game/UI/Needs/UiNeedsPanel.h"
#include "support/GameHarness.h"
#include "support/SaveAt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing
{
namespace
{
using namespace Game;
using Texts = std::vector<std::string>;

// Health is low and has the cheapest and the dearest option on offer; the other needs are full.
ModelsCtx UnwellSave()
{
    // The money is exactly the price of the dearest option, so buying it leaves zero.
    ModelsCtx save = SaveAt(FixtureContent().Configs, {.Ms = 100});
    save.Game->NeedHealth = {.Value = 0.4f, .Option1Idx = 0, .Option2Idx = 2};
    return save;
}

class NeedsViewsTest : public testing::Test
{
protected:
    Engine::Node& Chip(std::string_view need) const { return Find(Game.Panel<UiNeedsPanel>().GetNode(), need); }
    Engine::Node& OnScreen(std::string_view name) const { return Find(Screen, name); }
    bool CanBuy(std::string_view option) const { return IsEnabledButton(Find(OnScreen(option), "Buy")); }
    std::string TimerText() const { return TextsOf(OnScreen("Timer")).at(0); }
    bool ScreenSays(const std::string& text) const { return std::ranges::count(TextsOf(Screen), text) > 0; }
    std::string Localized(const std::string& entry) const { return Game.Facilities().Localization.Get({entry}); }

    // Changes the need without a purchase. The service writes the event, and the step gives the
    // views a frame in which to take it up; texts read before that could be old.
    void Change(ENeed need, float delta)
    {
        Game.Service<NeedsService>().Get(need).Change(delta, Game.Ctx().VeskPools().GetSignalWrite<NeedChangedEv>());
        Game.Step();
    }

    GameHarness Game{{.Save = UnwellSave()}};
    // Taken from the game, so it has to be declared after it. The reference stays in use while the
    // screen is closed and opened again.
    Engine::Node& Screen = Game.Screen<UiNeedScreen>().GetNode();
};

TEST_F(NeedsViewsTest, AGaugeIsColouredByItsValueAndItsRimOnlyWhileAnOfferWaits)
{
    // The rows sit on the borders: green from 0.5, amber from 0.25 up to that, coral below. The
    // rim copies the filler's colour when there are options and is navy otherwise, as in the third
    // row.
    const struct
    {
        float Value;
        bool IsAnyOptions;
        Engine::Color Filler;
        Engine::Color Rim;
    } cases[] = {{0.5f, true, Theme::GREEN, Theme::GREEN},
                 {0.49f, true, Theme::AMBER, Theme::AMBER},
                 {0.25f, false, Theme::AMBER, Theme::NAVY},
                 {0.24f, true, Theme::CORAL, Theme::CORAL}};
    for (const auto& [value, isAnyOptions, filler, rim] : cases)
    {
        SCOPED_TRACE(value);
        Game.Panel<UiNeedsPanel>().Set(ENeed::Food, value, isAnyOptions);
        const UiProgressBar& bar = *Chip("Food").FindAll<UiProgressBar>().at(0);
        EXPECT_NEAR(bar.CurrentProgress(), value, 1e-4);
        EXPECT_EQ(bar.GetNode().Children().front()->Find<Engine::Image>()->GetSprite().Tint(), filler);
        EXPECT_EQ(Chip("Food").Find<Engine::Image>()->GetSprite().Tint(), rim);
    }
    EXPECT_THROW(Game.Panel<UiNeedsPanel>().Set(static_cast<ENeed>(3), 1, false), std::out_of_range);
}

TEST_F(NeedsViewsTest, ShowsTheOfferAndSellsTheTappedOption)
{
    Game.Tap(Chip("Health"));
    EXPECT_EQ(TextsOf(OnScreen("Health")), (Texts{"Health", "40%"}));
    EXPECT_TRUE(ScreenSays("Raise your health above 50% to repair cars 50% faster."));
    EXPECT_EQ(TextsOf(OnScreen("Option1")), (Texts{"Stretch your back", "+10% health", "10"}));
    EXPECT_EQ(TextsOf(OnScreen("Option2")), (Texts{"Work out at the gym", "+50% health", "-10% food", "100"}));
    EXPECT_FALSE(TryFind(Screen, "Timer"));

    // Costs all of the 100 in the save. Health goes from 40% to 90% and food pays for it, from
    // 100% to 90%. Health is then above one half, so the caption for the active bonus appears, and
    // the used offer takes both buy buttons with it.
    Game.Tap(Find(OnScreen("Option2"), "Buy"));
    EXPECT_EQ(Game.Model().Ms, 0);
    EXPECT_EQ(TextsOf(OnScreen("Health")), (Texts{"Health", "90%"}));
    EXPECT_EQ(TextsOf(Chip("Health")), Texts{"90%"});
    EXPECT_EQ(TextsOf(Chip("Food")), Texts{"90%"});
    EXPECT_TRUE(ScreenSays(Localized("need.health.head_on")));
    EXPECT_FALSE(TryFind(Screen, "Buy"));

    Game.Tap(OnScreen("Close"));
    EXPECT_FALSE(IsSeen(Screen));
}

TEST_F(NeedsViewsTest, AnOptionIsEnabledFromTheFrameInWhichTheMoneyReachesItsCost)
{
    Game.SetMoney(99);
    Game.Tap(Chip("Health"));
    EXPECT_TRUE(CanBuy("Option1"));
    EXPECT_FALSE(CanBuy("Option2"));

    // The screen stays open from 99 to 100, so the button has to follow the money without being
    // opened again.
    Game.SetMoney(100);
    EXPECT_TRUE(CanBuy("Option2"));
}

TEST_F(NeedsViewsTest, ACooldownCountsDownToTheNextOffer)
{
    Game.Tap(Chip("Health"));
    Game.Tap(Find(OnScreen("Option1"), "Buy"));
    // The cooldown is 30 seconds and the text drops fractions, so it reads 29 as soon as a little
    // time has passed. After 20 more seconds it reads 9, and another 10 bring a new offer.
    EXPECT_EQ(TimerText(), Localized("need.health.timer") + "\n00:00:29");
    Game.Wait(20);
    EXPECT_EQ(TimerText(), Localized("need.health.timer") + "\n00:00:09");

    Game.Wait(10);
    EXPECT_FALSE(TryFind(Screen, "Timer"));
    EXPECT_EQ(TextsOf(OnScreen("Option2")).at(0), "Take your vitamins");
}

TEST_F(NeedsViewsTest, ACooldownThatEndsWithoutAnOfferSaysSo)
{
    Game.Tap(Chip("Health"));
    // This option lifts health to 90%, while the first one in the test above leaves it at 50%.
    // Here the cooldown runs out without new options.
    Game.Tap(Find(OnScreen("Option2"), "Buy"));
    Game.Wait(31);
    EXPECT_EQ(TimerText(), Localized("need.no_offer"));
}

TEST_F(NeedsViewsTest, EachNeedHasItsOwnCaptionOverAnEqualCountdown)
{
    // Equal times make the countdown the same for both needs, so only the caption tells them
    // apart. A screen that renewed its text only on a change of time would keep the caption of the
    // first need. The extra 0.9 covers the frames spent on tapping.
    Game.Model().NeedMental.SecsLeft = 20.9f;
    Game.Model().NeedFood.SecsLeft = 20.9f;
    Game.Tap(Chip("Mental"));
    Game.Tap(OnScreen("Close"));
    Game.Tap(Chip("Food"));
    EXPECT_EQ(TimerText(), Localized("need.food.timer") + "\n00:00:20");
}

TEST_F(NeedsViewsTest, AnotherNeedChangesOnlyItsOwnChip)
{
    Game.Tap(Chip("Mental"));
    const Texts before = TextsOf(Screen);
    EXPECT_EQ(TimerText(), Localized("need.no_offer"));

    // Food falls from 100% to 30% while the screen shows the mental need, so its texts must stay
    // as they were.
    Change(ENeed::Food, -0.7f);
    EXPECT_EQ(TextsOf(Chip("Food")), Texts{"30%"});
    EXPECT_EQ(TextsOf(Screen), before);

    // The same fall in the shown need takes it below one half: the screen turns to the caption for
    // the lost bonus and offers options.
    Change(ENeed::Mental, -0.7f);
    EXPECT_TRUE(ScreenSays(Localized("need.mental.head_off")));
    EXPECT_TRUE(CanBuy("Option2"));
}
}
}
