/*
 * Remembers the next tenth to report and compares it with the progress when AreaProgressChangedEv
 * arrives. AreaChangedEv starts the count again from 0, so the new area reports 0 percent too.
 */
#pragma once

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/GameStats/GameStatsService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Analytics::inline Systems
{
// Reports each tenth of the area's progress once.
class AnalyticsAreaProgressSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    static constexpr int STEP = 10;

    int GetPercent() const;

    Vesk::IVeskSignalRead<AreaProgressChangedEv>* _areaProgressChangedEv = nullptr;
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    AreaService* _areaService = nullptr;
    GameStatsService* _gameStatsService = nullptr;
    VESK_INJECT(AnalyticsAreaProgressSystem, _areaProgressChangedEv, _areaChangedEv, _areaService, _gameStatsService);

    AnalyticsManager* _manager = nullptr;
    // A multiple of STEP. After 100 is logged it is 110, which keeps the system silent until the
    // next relocation.
    int _nextProgress = 0;
};
}
