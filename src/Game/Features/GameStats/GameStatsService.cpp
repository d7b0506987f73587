/*
 * Adds seconds to the play time counters of the stats model, stopping at the limit instead of
 * overflowing.
 */
#include "Game/Features/GameStats/GameStatsService.h"

#include "Game/Contexts/ICtxForServices.h"
#include "Game/Models/ModelsCtx.h"
#include "engine/core/Math.h"

namespace Game::inline Features::inline GameStats
{
void GameStatsService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext&)
{
    _model = &ICtxForServices::From(initData).Models().Stats;
}

void GameStatsService::AddInGameSecs(int secs)
{
    // Time in the game is real time too, so 10 seconds add 10 to all three.
    for (int* counter :
         {&_model->SecsInGameFromInstall, &_model->SecsInRealFromInstall, &_model->SecsInGameFromAreaChange})
        *counter = Engine::AddSaturated(*counter, secs);
}

void GameStatsService::AddOfflineSecs(int secs)
{
    // Time away leaves both in-game counters as they are.
    _model->SecsInRealFromInstall = Engine::AddSaturated(_model->SecsInRealFromInstall, secs);
}
}
