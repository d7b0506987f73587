#include "Game/Features/GameStats/GameStatsService.h"
#include "Game/Features/SimulationTest.h"

namespace Game
{
namespace
{
using testing::ElementsAre;

class PlayTimeTest : public SimulationTest
{
protected:
    std::vector<int> Counters() const
    {
        const auto& stats = Service<GameStatsService>();
        return {stats.SecsInGameFromInstall(), stats.SecsInRealFromInstall(), stats.SecsInGameFromAreaChange()};
    }
};

TEST_F(PlayTimeTest, ItGrowsByWholeSecondsOfGameTimeAndByAtMostOneInAFrame)
{
    Start();
    _game->Step(7);
    EXPECT_THAT(Counters(), ElementsAre(1, 1, 1));

    _game->Facilities().Time.SetScale(0);
    _game->Step(20);
    EXPECT_THAT(Counters(), ElementsAre(1, 1, 1));

    // A frame of two and a half seconds leaves nothing over for the frames after it.
    _game->Facilities().Time.SetScale(10);
    _game->Step();
    _game->Facilities().Time.SetScale(1);
    _game->Step(3);
    EXPECT_THAT(Counters(), ElementsAre(2, 2, 2));

    Service<GameStatsService>().AddOfflineSecs(60);
    EXPECT_THAT(Counters(), ElementsAre(2, 62, 2));
}

// Beyond 2^24 seconds, about 194 days, a float would no longer grow by one.
TEST_F(PlayTimeTest, ItKeepsGrowingByOneAfterMonthsOfPlay)
{
    constexpr int MONTHS = 1 << 24;
    ModelsCtx save = SaveAt({});
    save.Stats = {.SecsInGameFromInstall = MONTHS, .SecsInRealFromInstall = MONTHS, .SecsInGameFromAreaChange = MONTHS};
    Start(save);
    Pass(2.5f);
    EXPECT_THAT(Counters(), ElementsAre(MONTHS + 2, MONTHS + 2, MONTHS + 2));
}
}
}
