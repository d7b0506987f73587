/*
 * Forwards first-step signals to the AnalyticsManager and keeps no record of the steps already
 * sent.
 */
#pragma once

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/GameStats/GameStatsEvents.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Analytics::inline Systems
{
// Reports the player's first steps.
class AnalyticsFirstStepsSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    Vesk::IVeskSignalRead<GameStatsFirstStepEv>* _firstStepEv = nullptr;
    VESK_INJECT(AnalyticsFirstStepsSystem, _firstStepEv);

    // Set by Init, which must run before the first signal is read in Run.
    AnalyticsManager* _manager = nullptr;
};
}
