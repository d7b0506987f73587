/*
 * Starts the game and compares the systems it holds, in their order, with a list written out by
 * hand. The list is a record of the current order and not its source, so a change in the order
 * shows up here as a failure to be looked at and, if it is intended, copied into the list.
 */
#include "Game/Features/SimulationTest.h"
#include "veskframework/Common/VeskTypeName.h"

namespace Game
{
namespace
{

using RunOrderTest = SimulationTest;

// A signal field added to or taken from any system can move others, and with them what the player sees in a frame.
TEST_F(RunOrderTest, FollowsFromTheSystemsFields)
{
    // Place matters as much as presence: a new system has to be entered exactly where the game
    // puts it, for example between OrderCreateSystem and OrderTimeoutSystem.
    const std::vector<std::string> expected{
        "AreaChangeSystem",
        "StandsSystem",
        "NeedsOptionsApplySystem",
        "OrderRepairSystem",
        "VanSendSystem",
        "UpgradesSystem",
        "AdsRewardedSystem",
        "FastOfferAdSystem",
        "ScreensSystem",
        "FastOfferApplyEndSystem",
        "RewardsSystem",
        "AreaProgressSystem",
        "UiAreaSystem",
        "NeedsDecreaseSystem",
        "NeedsOptionsChangeSystem",
        "UiNeedsSystem",
        "OrderCreateSystem",
        "OrderTimeoutSystem",
        "OrderTakeSystem",
        "OrderCancelSystem",
        "OrderCompleteSystem",
        "TechsSystem",
        "FastOfferActivationEndSystem",
        "OrderTraitsChangeSystem",
        "VanGoingSystem",
        "VanCargoSystem",
        "UiOrdersVanSystem",
        "UiOrdersPendedIndicatorSystem",
        "UiOrdersActiveIndicatorSystem",
        "UiStorageSystem",
        "UiStorageVanSystem",
        "UiStorageIndicatorSystem",
        "ShopSystem",
        "UiShopIndicatorSystem",
        "UiStandsSystem",
        "UiUpgradesSystem",
        "UiTechsSystem",
        "WashingSystem",
        "FastOfferCreateSystem",
        "FastOfferTimeoutSystem",
        "FastOfferApplyStartSystem",
        "UiFastOfferIconSystem",
        "UiFastOfferSimpleSystem",
        "UiFastOfferDetailsSystem",
        "UiFastOfferOrdersSystem",
        "UiFastOfferTempTraitSystem",
        "UiBotPanelSystem",
        "AnalyticsAreaChangeSystem",
        "GameStatsTimeSystem",
        "GameStatsFirstStepsSystem",
        "AnalyticsTimeSystem",
        "AnalyticsAreaProgressSystem",
        "AnalyticsFirstStepsSystem",
        "UiOrdersPendedSystem",
        "UiOrdersActiveSystem",
        "UiTopPanelSystem",
    };

    Start();
    std::vector<std::string> names;
    // The pointer is dereferenced so that typeid sees the actual class; the pointer itself would
    // give the same interface type for every system.
    for (const Vesk::IVeskSystem* system : _game->Ctx().Vesk().GetAllSystems(0))
        names.push_back(Vesk::BareTypeName(typeid(*system)));
    // Comparing whole lists catches a missing, an extra and a swapped system alike.
    EXPECT_EQ(names, expected);
}
}
}
