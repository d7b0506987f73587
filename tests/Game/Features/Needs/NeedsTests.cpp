/*
 * Plays the needs of a simulated game and checks their values and the options on offer. The tests
 * put health at a chosen level through a save, send commands, let time pass and compare the model
 * with amounts worked out by hand. Food shows the side effect of a purchase.
 */
#include "Game/Features/Needs/NeedsCommands.h"
#include "Game/Features/Needs/NeedsService.h"
#include "Game/Features/SimulationTest.h"
#include "Game/UI/Needs/UiNeedScreen.h"

namespace Game
{
namespace
{
// The health options, cheapest first: +0.1 for 10, +0.2 for 20, and +0.5 with food -0.1 for 100.
enum EOption
{
    Stretch,
    Vitamins,
    Gym,
};

class NeedsTest : public SimulationTest
{
protected:
    void StartWithHealth(float health, float ms)
    {
        ModelsCtx save = SaveAt({});
        save.Game->NeedHealth.Value = health;
        Start(save);
        SetMs(ms);
    }

    void Buy(int optionIdx)
    {
        Send<NeedOptionApplyCmd>().Set(optionIdx);
        Frame();
    }

    void LookAtHealth()
    {
        Send<ScreenShowCmd>().SetNeed(ENeed::Health);
        Frames(2);
        Hide<UiNeedScreen>();
    }

    Need& Health() const { return Service<NeedsService>().Health(); }
    float SumOfNeeds() const { return Model().NeedHealth.Value + Model().NeedMental.Value + Model().NeedFood.Value; }
};

TEST_F(NeedsTest, NeedsDecayAtTheIntervalOfTheirValueAndStopAtZero)
{
    StartWithHealth(0.015f, 0);
    EXPECT_EQ(Service<NeedsService>().Buff(), 2);
    Pass(20 - DELTA);
    EXPECT_FLOAT_EQ(Model().NeedFood.Value, 0.99f);
    EXPECT_EQ(Health().Value(), 0.015f);

    // Food loses 0.01 in the first wait and 0.03 in the second. Health, unmoved just short of 20
    // seconds, has run out by 40 and stops at 0.
    Pass(20 + DELTA);
    EXPECT_FLOAT_EQ(Model().NeedFood.Value, 0.96f);
    EXPECT_EQ(Health().Value(), 0);
}

TEST_F(NeedsTest, OnlyThePlayersOwnRepairTires)
{
    ModelsCtx save = SaveAt({.Ms = 25});
    save.Game->Upgrades.IdToLvl.Set("apprentice", 1);
    AddActiveOrder(save);
    AddActiveOrder(save);
    Start(save);

    Repair(0, true);
    // Unless the staff's repair is really running, the unchanged sum of 3 proves nothing.
    ASSERT_TRUE(Orders().IsRepairing(0));
    EXPECT_EQ(SumOfNeeds(), 3);
    Repair(1, false);
    EXPECT_FLOAT_EQ(SumOfNeeds(), 2.9f);
}

TEST_F(NeedsTest, AnOfferIsTheDearestOptionThatFitsAndOneOther)
{
    constexpr int NONE = -1;
    const struct
    {
        float Health;
        float Ms;
        // An offer needs two options that fit. With 19 only Stretch can be paid, and at 0.85 only
        // Stretch stays within 1, so neither makes an offer. Gym fits exactly at 0.5 with 100.
        int Dearest;
    } cases[] = {{0.5f, 19, NONE}, {0.85f, 1000, NONE}, {0.5f, 99, Vitamins}, {0.6f, 1000, Vitamins}, {0.5f, 100, Gym}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.Health << " with " << each.Ms);
        StartWithHealth(each.Health, each.Ms);
        EXPECT_EQ(Health().Option2Idx(), each.Dearest);
        EXPECT_EQ(Health().IsAnyOptions(), each.Dearest != NONE);
        EXPECT_TRUE(each.Dearest == NONE || Health().Option1Idx() < each.Dearest);
    }
}

TEST_F(NeedsTest, BuyingAppliesBothEffectsAndTheNextOfferWaitsForTheCooldown)
{
    StartWithHealth(0.25f, 100);
    SetMs(99);
    Buy(Gym);
    EXPECT_EQ(Health().Value(), 0.25f);

    SetMs(150);
    Buy(Gym);
    // The 50 left would pay for Stretch, but the first purchase has used up the offer.
    Buy(Stretch);
    EXPECT_EQ(Model().Ms, 50);
    EXPECT_EQ(Health().Value(), 0.75f);
    EXPECT_FLOAT_EQ(Model().NeedFood.Value, 0.9f);

    Pass(30 - DELTA);
    EXPECT_FALSE(Health().IsAnyOptions());
    Pass(DELTA);
    EXPECT_EQ(Health().Option2Idx(), Vitamins);
}

TEST_F(NeedsTest, AnOfferIsRenewedOnlyAfterItWasSeen)
{
    StartWithHealth(0.25f, 20);
    SetMs(100);
    Pass(40);
    LookAtHealth();
    // The second look does not restart the wait: 20 and 10 seconds from the first look make the
    // 30.
    Pass(20);
    LookAtHealth();
    EXPECT_EQ(Health().Option2Idx(), Vitamins);

    Pass(10);
    EXPECT_EQ(Health().Option2Idx(), Gym);
}
}
}
