/*
 * Plays the car wash through real taps on the whole game and reads the results from the scene
 * nodes and the model. Each test starts with a parked, dirty car. The last tap fixes the pay; then
 * come the payment, the drive away and the arrival of the next car, all in game time, so the order
 * and length of the waits matter. The last fixture repeats this on the shipped content.
 */
#include "Game/Features/Upgrades/UpgradesCommands.h"
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "Game/World/WorldCtx.h"
#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "support/GameHarness.h"
#include "support/SaveAt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Testing
{
namespace
{
using namespace Game;
using Texts = std::vector<std::string>;

// Right of the car's middle, on the harness's default screen.
constexpr Engine::Vec2 ON_CAR{340, 270};

// In the fixture, three taps clean a car, which pays 5 half a second later; a drive takes half a second too.
class WashingTest : public testing::Test
{
protected:
    explicit WashingTest(const Content& content = FixtureContent())
        : Game({.Content = &content, .Save = SaveAt(content.Configs, {})})
    {
        WaitForCar();
    }

    Engine::Node& Car() const { return Find(Game.Root(), "Car"); }
    // The dirt left is the alpha of its image: 1 for an untouched car, 0 for a clean one.
    float Dirt() const { return Find(Car(), "Dirt").Find<Engine::Image>()->GetColor().A; }
    bool Shows(std::string_view name) const { return TryFind(Game.Root(), name) != nullptr; }

    void WaitForCar()
    {
        // The position alone is not enough, because a washed car also stands at 0 until it has
        // paid; full dirt tells the next car from it.
        Game.WaitUntil([this] { return Car().AnchoredPos.x == 0 && Dirt() == 1; });
        Game.Step(2);
    }

    void Scrub(int taps = 1)
    {
        for (int tap = 0; tap < taps; ++tap)
            Game.TapAt(ON_CAR);
    }

    GameHarness Game;
};

TEST_F(WashingTest, TapsCleanTheCarWhichPaysAndMakesRoomForTheNext)
{
    Scrub();
    EXPECT_FLOAT_EQ(Dirt(), 2.0f / 3);
    Scrub(2);
    EXPECT_EQ(Dirt(), 0);

    // From the last tap, the car pays at 0.5 seconds, is gone at 1 and the next one is parked at
    // 1.5. The checks fall between these moments, at 0.4, 0.8, 1.2 and 2.2.
    Game.Wait(0.4f);
    EXPECT_EQ(TextsOf(Find(Game.Root(), "WashReward")), Texts{"5"});
    EXPECT_EQ(Game.Model().Ms, 0);
    EXPECT_EQ(Car().AnchoredPos.x, 0);

    Game.Wait(0.4f);
    EXPECT_EQ(Game.Model().Ms, 5);
    EXPECT_LT(Car().AnchoredPos.x, 0);

    Game.Wait(0.4f);
    EXPECT_GT(Car().AnchoredPos.x, 0);
    EXPECT_EQ(Dirt(), 1);

    Game.Wait(1);
    EXPECT_EQ(Car().AnchoredPos.x, 0);
    EXPECT_FALSE(Shows("WashReward"));
}

TEST_F(WashingTest, SudsBurstWhereTheTapLands)
{
    const Engine::ParticleEffect& suds = Game.Ctx().World().WashingPs();
    Scrub();
    EXPECT_TRUE(suds.IsPlaying());
    const auto& camera = *Find(Game.Root(), "MainCamera").Find<Engine::Camera>();
    EXPECT_LT(Engine::SqrLength(camera.WorldToScreen(suds.GetNode().WorldPosition()) - ON_CAR), 1);

    Game.Wait(2);
    EXPECT_FALSE(suds.IsPlaying());
}

TEST_F(WashingTest, TapsBetweenTwoCarsCountNothing)
{
    Scrub(3);
    // The first car is clean already, so these taps may neither pay again nor wear off the next
    // car's dirt.
    Scrub(85);
    WaitForCar();
    EXPECT_EQ(Dirt(), 1);
    EXPECT_EQ(Game.Model().Ms, 5);
}

TEST_F(WashingTest, TapsOnTheUiDoNotWashButTapsOnTheBarDo)
{
    // StorageToggle is tapped again after the scrub, so that scrub lands on the car while the
    // toggle is switched over, and it must not wash either.
    for (const char* name : {"TopPanel", "MergeToggle", "StorageToggle"})
        Game.Tap(name);
    Scrub();
    Game.Tap("StorageToggle");
    EXPECT_EQ(Dirt(), 1);

    Game.TapAt(Find(Game.Root(), "WashBar").WorldBounds().Center());
    EXPECT_LT(Dirt(), 1);
}

TEST_F(WashingTest, TheBarHidesWithoutTapsAndReturnsWithOne)
{
    Game.Wait(1.5f);
    // This tap restarts the countdown: 3 seconds after the start the bar still shows, and 2.5
    // after the tap it is gone.
    Scrub();
    Game.Wait(1.5f);
    EXPECT_TRUE(Shows("WashBar"));
    Game.Wait(1);
    EXPECT_FALSE(Shows("WashBar"));

    Scrub();
    Game.Wait(1);
    // The bar shows the washed share, two taps of three, while the dirt would be at 1/3.
    EXPECT_NEAR(Find(Game.Root(), "WashBar").Find<UiProgressBar>()->CurrentProgress(), 2.0f / 3, 1e-4);
}

TEST_F(WashingTest, ThePayIsFixedAtTheLastTap)
{
    const auto& upgrades = Game.Configs().Areas.Areas.at(1).Upgrades;
    Game.SetMoney(20);
    Scrub(3);
    // The upgrade uses up the 20 and doubles the pay to 10, but the car cleaned before it still
    // brings 5; the next one lifts the total to 15.
    Game.Send<UpgradePurchaseCmd>().Set(*std::ranges::find(upgrades, "sponges", &ConfigUpgrade::Id));
    WaitForCar();
    EXPECT_EQ(Game.Model().Ms, 5);

    Scrub(3);
    WaitForCar();
    EXPECT_EQ(Game.Model().Ms, 15);
}

TEST_F(WashingTest, TapsCountWhileTimeStandsStill)
{
    Game.Facilities().Time.SetScale(0);
    Scrub(3);
    Game.Wait(2);
    // Washing itself needs no game time, but the payment does and so never comes.
    EXPECT_EQ(Dirt(), 0);
    EXPECT_EQ(Game.Model().Ms, 0);
}

class ShippedWashingTest : public WashingTest
{
protected:
    ShippedWashingTest() : WashingTest(ShippedContent()) {}
};

TEST_F(ShippedWashingTest, CarsDifferAndTakeEveryCountOfTapsInTheRange)
{
    std::set<int> tapCounts;
    std::set<std::string> pictures;
    for (int car = 0; car < 40; ++car)
    {
        const Engine::Sprite picture = Find(Car(), "Body").Find<Engine::Image>()->GetSprite();
        // The mask has to share the body's picture, or the dirt would not follow the outline of
        // the car.
        ASSERT_EQ(Find(Car(), "Dirt").Find<Engine::SpriteMask>()->GetSprite(), picture);
        pictures.emplace(picture.Path());

        int taps = 0;
        // The cap of 100 ends the loop should the dirt never run out.
        for (; Dirt() > 0 && taps < 100; ++taps)
            Scrub();
        tapCounts.insert(taps);
        WaitForCar();
    }
    // The set is sorted, so its two ends are the fewest and the most taps that a car took.
    EXPECT_EQ(*tapCounts.begin(), Game.Configs().Washing.TapsCountMin);
    EXPECT_EQ(*tapCounts.rbegin(), Game.Configs().Washing.TapsCountMax);
    EXPECT_GT(pictures.size(), 1u);
}
}
}
