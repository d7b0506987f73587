/*
 * Turns frame time into whole seconds for the stats service, and resets the count since the area
 * change when one is signalled.
 */
#include "Game/Features/GameStats/Systems/GameStatsTimeSystem.h"

#include "Game/Contexts/ICtxForSystems.h"

namespace Game::inline Features::inline GameStats::inline Systems
{
void GameStatsTimeSystem::Resume(Vesk::IVeskSystemsInitData& initData)
{
    auto& ctx = ICtxForSystems::From(initData);
    _time = &ctx.Time();
    // A resume starts a full second, whatever was left of the last.
    _timerInGameFromInstall = INTERVAL;
}

void GameStatsTimeSystem::Run()
{
    if (!_areaChangedEv->IsEmpty())
        _gameStatsService->ResetSecsInGameFromAreaChange();

    _timerInGameFromInstall -= _time->Delta();
    if (_timerInGameFromInstall > 0)
        return;

    _timerInGameFromInstall = INTERVAL;
    _gameStatsService->AddInGameSecs(1);
}
}
