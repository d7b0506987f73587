/*
 * Polls GameStatsService in each Run instead of waiting for a signal, and remembers which minute
 * to report next.
 */
#pragma once

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/GameStats/GameStatsService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Analytics::inline Systems
{
// Reports each whole minute of play.
class AnalyticsTimeSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    GameStatsService* _gameStatsService = nullptr;
    VESK_INJECT(AnalyticsTimeSystem, _gameStatsService);

    AnalyticsManager* _manager = nullptr;
    // Set in Init from the time already played, then moved on after each report.
    int _nextMinute = 0;
};
}
