#include "Game/Features/GameStats/GameStatsService.h"

#include "Game/Contexts/ICtxForServices.h"
#include "Game/Models/ModelsCtx.h"

namespace Game::inline Features::inline GameStats
{
void GameStatsService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext&)
{
    _model = &ICtxForServices::From(initData).Models().Stats;
}

void GameStatsService::AddInGameSecs(float secs)
{
    _model->SecsInGameFromInstall += secs;
    _model->SecsInRealFromInstall += secs;
    _model->SecsInGameFromAreaChange += secs;
}
}
