/*
 * Logs the tenths that the area's progress has reached, with the minutes played since install.
 */
#include "Game/Features/Analytics/Systems/AnalyticsAreaProgressSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/Analytics/WholeMinutes.h"
#include "Game/Globals/Analytics/AnalyticsManager.h"

namespace Game::inline Features::inline Analytics::inline Systems
{
void AnalyticsAreaProgressSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _manager = &ICtxForSystems::From(initData).AnalyticsManager();
    // A tenth already reached counts as reported: 37 percent gives 40, and 40 gives 50.
    _nextProgress = GetPercent() / STEP * STEP + STEP;
}

void AnalyticsAreaProgressSystem::Run()
{
    // Comes before the early return, so a relocation without a progress signal still resets the
    // count.
    if (!_areaChangedEv->IsEmpty())
        _nextProgress = 0;
    if (_areaProgressChangedEv->IsEmpty())
        return;

    const int minutes = ToWholeMinutes(_gameStatsService->SecsInGameFromInstall());
    // A jump logs every tenth passed: from 40, a progress of 62 logs 40, 50 and 60 and leaves 70.
    for (; _nextProgress <= GetPercent(); _nextProgress += STEP)
        _manager->LogAreaProgress(_areaService->Area(), _nextProgress, minutes);
}

int AnalyticsAreaProgressSystem::GetPercent() const
{
    return Engine::RoundToInt(_areaService->Progress() * 100);
}
}
