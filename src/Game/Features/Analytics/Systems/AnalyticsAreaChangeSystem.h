/*
 * Waits for AreaChangedEv and combines the area from AreaService with the time from
 * GameStatsService into one report.
 */
#pragma once

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/GameStats/GameStatsService.h"
#include "Game/Features/GameStats/Systems/GameStatsTimeSystem.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Analytics::inline Systems
{
// Reports a relocation, before the statistics forget the time spent in the old area.
class AnalyticsAreaChangeSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    AreaService* _areaService = nullptr;
    GameStatsService* _gameStatsService = nullptr;
    VESK_INJECT(AnalyticsAreaChangeSystem, _areaChangedEv, _areaService, _gameStatsService);
    // Run reads the seconds since the last area change, so it has to come before the system that
    // moves those statistics on.
    VESK_ORDER(AnalyticsAreaChangeSystem, Vesk::VeskBefore<GameStatsTimeSystem>());

    // Null until Init, and Run uses it unchecked, so Init must come first.
    AnalyticsManager* _manager = nullptr;
};
}
