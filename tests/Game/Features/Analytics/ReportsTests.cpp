/*
 * Plays short stretches of the game and reads which analytics reports arrive in the recording
 * service. Most tests prepare a save just short of a threshold, let time or commands carry the
 * game over it, and then take the reports by name. Taking removes them, so a later take sees what
 * was added since. Restarts check that progress already reported is remembered by the save.
 */
#include "Game/Features/Area/AreaCommands.h"
#include "Game/Features/FastOffers/FastOffersEvents.h"
#include "Game/Features/Needs/NeedsCommands.h"
#include "Game/Features/SimulationTest.h"
#include "Game/Features/Van/VanCommands.h"
#include "Game/Features/Washing/WashingEvents.h"

namespace Game
{
namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ReportsTest : public SimulationTest
{
protected:
    // Takes the reports of that name, each without the versions that lead its parameters.
    std::vector<std::string> TakeReports(const std::string& name)
    {
        // Lets one more step run, so that reports still due from the last command are included.
        Pass(DELTA);
        std::vector<std::string> reports;
        std::erase_if(_game->Services.Dtd.Events, [&](const std::string& event) {
            // The added space keeps a name from matching a longer one that begins with it.
            if (!event.starts_with(name + ' '))
                return false;
            // Cuts after the first space that follows event_balance_ver=, leaving text such as
            // "min=2 real_min=5". Without that space, find gives npos, npos + 1 wraps to 0, and
            // the whole event is kept.
            reports.push_back(event.substr(event.find(' ', event.find("event_balance_ver=")) + 1));
            return true;
        });
        return reports;
    }
};

TEST_F(ReportsTest, EachMinuteOfPlayIsReportedOnce)
{
    ModelsCtx save = SaveAt({});
    // One second brings the played time to 119, still inside the second minute. The next 61 cross
    // both 120 and 180, when the real time is about 302 and 362 seconds, hence 5 and 6 minutes.
    save.Stats = {.SecsInGameFromInstall = 118, .SecsInRealFromInstall = 300};
    Start(save);
    Pass(1);
    EXPECT_THAT(TakeReports("time_passed"), IsEmpty());
    Pass(61);
    EXPECT_THAT(TakeReports("time_passed"), ElementsAre("min=2 real_min=5", "min=3 real_min=6"));
    EXPECT_THAT(_game->Services.Dtd.Calls, Contains("property total_in_game_time=3"));
}

TEST_F(ReportsTest, EachTenthOfTheProgressIsReportedOnceAndNotAgainAfterARestart)
{
    Start();
    // A new game already stands at a sixth, so 47 percent passes 20, 30 and 40. Falling to 0 and
    // climbing back must not report them twice.
    SetMs(840 * 0.47f);
    SetMs(0);
    SetMs(840 * 0.47f);
    EXPECT_THAT(TakeReports("area_progress"),
                ElementsAre("area=1 progress=20 mins=0", "area=1 progress=30 mins=0", "area=1 progress=40 mins=0"));

    Restart();
    // 420 of 840 is exactly half; the lower tenths stay silent because the save knows them.
    SetMs(420);
    EXPECT_THAT(TakeReports("area_progress"), ElementsAre("area=1 progress=50 mins=0"));
}

TEST_F(ReportsTest, ARelocationReportsTheTimeInTheOldAreaAndStartsTheProgressAgain)
{
    ModelsCtx save = SaveAt({.Progress = 1, .Ms = 1000});
    // 190 seconds in the area round down to 3 minutes, and 600 seconds since the install give the
    // 10 in the progress reports. The second area starts at a ninth, which passes both 0 and 10
    // percent.
    save.Stats = {.SecsInGameFromInstall = 600, .SecsInGameFromAreaChange = 190};
    Start(save);
    Send<AreaChangeCmd>();
    EXPECT_THAT(TakeReports("area_changed"), ElementsAre("new_area=2 mins_on_area=3"));
    EXPECT_THAT(TakeReports("area_progress"), ElementsAre("area=2 progress=0 mins=10", "area=2 progress=10 mins=10"));
    EXPECT_EQ(_game->Ctx().Models().Stats.SecsInGameFromAreaChange, 0);
}

TEST_F(ReportsTest, EachFirstStepIsReportedOncePerSavedGame)
{
    ModelsCtx save = SaveAt({});
    save.Game->NeedHealth.Value = 0.5f;
    // With one second left, the van comes back during the Pass(10) below.
    save.Game->Storage.VanSecsLeft = 1;
    Start(save);

    // Neither a van's return nor a cancelled order is a step.
    Send<OrderCancelCmd>().Set(0);
    Pass(10);
    EXPECT_THAT(TakeReports("first_steps"), IsEmpty());

    const auto doEverything = [this] {
        SetMs(1000);
        Send<WashTapEv>();
        Send<WashCompletedEv>();
        // back() needs at least one pended order, both now and after the restart.
        const int orderId = Orders().PendedOrdersIds().back();
        Take(orderId);
        Repair(orderId, false);
        Pass(10);
        Send<VanCargoAddCmd>().Set(Detail("tyre"), EVanCargoAddMode::Max);
        BuyUpgrade("shelves");
        Send<VanSendCmd>();
        // A single purchase accounts for two reports, stand_lvl_up and stand_star_up.
        BuyStand("tyre");
        Send<NeedOptionApplyCmd>().Set(0);
        Send<FastOfferAppliedEv>().Set(*_content.Configs.FindOffer("gift"));
    };
    doEverything();
    EXPECT_THAT(TakeReports("first_steps"),
                ElementsAre("step=wash_tap", "step=wash_completed", "step=order_accept", "step=order_repaired",
                            "step=upgrade_purch", "step=van_sent", "step=stand_lvl_up", "step=stand_star_up",
                            "step=needs_choice", "step=offer_applied"));

    // The same actions run again on the restored save, so silence now shows that the steps already
    // taken were stored with it.
    Restart();
    doEverything();
    EXPECT_THAT(TakeReports("first_steps"), IsEmpty());
}
}
}
