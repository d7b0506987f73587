/*
 * Sends one report in a Run that finds an AreaChangedEv. AreaChangeSystem adds that event after
 * ToNextArea, so the area named is the new one, while the minutes are those spent in the old.
 */
#include "Game/Features/Analytics/Systems/AnalyticsAreaChangeSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/Analytics/WholeMinutes.h"
#include "Game/Globals/Analytics/AnalyticsManager.h"

namespace Game::inline Features::inline Analytics::inline Systems
{
void AnalyticsAreaChangeSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _manager = &ICtxForSystems::From(initData).AnalyticsManager();
}

void AnalyticsAreaChangeSystem::Run()
{
    if (!_areaChangedEv->IsEmpty())
        _manager->LogAreaChanged(_areaService->Area(), ToWholeMinutes(_gameStatsService->SecsInGameFromAreaChange()));
}
}
