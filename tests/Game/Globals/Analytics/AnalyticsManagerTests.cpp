/*
 * Logs through an AnalyticsManager into a host that records each call as text, then compares the
 * whole record at once, so the order of the calls and of their parameters counts as much as the
 * values.
 */
#include "Game/Globals/Analytics/AnalyticsManager.h"

#include "support/ModulesHost.h"

#include <gmock/gmock.h>

namespace Game
{
namespace
{
TEST(GameAnalytics, EveryEventCarriesTheVersionsAndThenItsOwnParameters)
{
    Testing::ModulesHost host;
    AnalyticsManager manager(host.ForAnalytics());
    manager.Init({.IsDtdOn = true});
    manager.SetVersionAndAbMode("1.2", "1");
    // Drops whatever the set-up recorded, so that the list starts with the first call below.
    host.Dtd.Calls.clear();

    manager.LogGameAction(AnalyticsManager::EGameAction::FirstLaunch);
    // A value without a name is logged as unknown, as is the missing previous version below.
    manager.LogGameAction(static_cast<AnalyticsManager::EGameAction>(4));
    manager.LogGameUpdate(std::nullopt, "1.2");
    manager.LogGameBalanceUpdate("0", "1");
    manager.SetSavesLost();
    manager.LogSavesLost("BackupLoaded");
    manager.SetTimePassed(2);
    manager.LogTimePassed(2, 30);
    manager.LogAreaChanged(3, 45);
    manager.LogAreaProgress(3, 20, 50);
    manager.LogFirstStep(EGameStatsFirstStep::FastOfferApplied);
    // Unlike an unknown action, an unknown step throws, and it leaves nothing in the record: the
    // warning directly follows offer_applied.
    EXPECT_THROW(manager.LogFirstStep(static_cast<EGameStatsFirstStep>(10)), std::out_of_range);
    manager.LogWarning("Van", "m");

    // The spaces at both ends join the event name to its own parameters. Property lines and the
    // warning are written without this part.
    const std::string versions = " event_game_ver=1.2 event_balance_ver=1 ";
    const std::vector<std::string> expected{"game" + versions + "action=firstlaunch",
                                            "game" + versions + "action=unknown",
                                            "game_version_update" + versions +
                                                "previous_version=unknown updated_version=1.2",
                                            "game_balance_update" + versions + "previous_version=0 updated_version=1",
                                            "property saves_lost=true",
                                            "saves_lost" + versions + "reason=BackupLoaded",
                                            "property total_in_game_time=2",
                                            "time_passed" + versions + "min=2 real_min=30",
                                            "area_changed" + versions + "new_area=3 mins_on_area=45",
                                            "area_progress" + versions + "area=3 progress=20 mins=50",
                                            "first_steps" + versions + "step=offer_applied",
                                            "warning tag=Van msg2=m msg2_short=m"};
    EXPECT_EQ(host.Dtd.Calls, expected);
}
}
}
