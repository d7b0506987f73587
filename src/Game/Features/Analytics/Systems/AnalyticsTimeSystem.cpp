/*
 * Compares the minutes played with the awaited minute in each Run, and on a match reports play
 * time beside real time.
 */
#include "Game/Features/Analytics/Systems/AnalyticsTimeSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/Analytics/WholeMinutes.h"
#include "Game/Globals/Analytics/AnalyticsManager.h"

namespace Game::inline Features::inline Analytics::inline Systems
{
void AnalyticsTimeSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _manager = &ICtxForSystems::From(initData).AnalyticsManager();
    // The minute under way counts as reported: 130 seconds give 2, so 3 is awaited.
    _nextMinute = ToWholeMinutes(_gameStatsService->SecsInGameFromInstall()) + 1;
}

void AnalyticsTimeSystem::Run()
{
    const int minute = ToWholeMinutes(_gameStatsService->SecsInGameFromInstall());
    if (minute != _nextMinute)
        return;

    _manager->SetTimePassed(minute);
    _manager->LogTimePassed(minute, ToWholeMinutes(_gameStatsService->SecsInRealFromInstall()));
    _nextMinute = minute + 1;
}
}
