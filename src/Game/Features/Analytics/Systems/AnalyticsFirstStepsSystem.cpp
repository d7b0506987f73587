/*
 * Hands the step of each GameStatsFirstStepEv to the AnalyticsManager. Nothing is filtered here,
 * so a step signalled twice is logged twice.
 */
#include "Game/Features/Analytics/Systems/AnalyticsFirstStepsSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Globals/Analytics/AnalyticsManager.h"

namespace Game::inline Features::inline Analytics::inline Systems
{
void AnalyticsFirstStepsSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _manager = &ICtxForSystems::From(initData).AnalyticsManager();
}

void AnalyticsFirstStepsSystem::Run()
{
    for (const GameStatsFirstStepEv& ev : *_firstStepEv)
        _manager->LogFirstStep(ev.Step);
}
}
