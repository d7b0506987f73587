/*
 * Declares a system that counts frame time down and tells the stats service when an interval has
 * passed; Resume must come before Run, because it fetches the clock.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/GameStats/GameStatsService.h"
#include "engine/core/Time.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline GameStats::inline Systems
{
// Counts the time played, in whole seconds.
class GameStatsTimeSystem final : public Vesk::IVeskResumeSystem, public Vesk::IVeskRunSystem
{
public:
    void Resume(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    static constexpr float INTERVAL = 1;

    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    GameStatsService* _gameStatsService = nullptr;
    VESK_INJECT(GameStatsTimeSystem, _areaChangedEv, _gameStatsService);

    const Engine::Time* _time = nullptr;
    // Seconds until the next count; starts at INTERVAL and falls to 0.
    float _timerInGameFromInstall = 0;
};
}
