#pragma once

#include "Game/Models/EGameStatsFirstStep.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline GameStats::inline Events
{
// The player did something for the first time in this saved game.
struct GameStatsFirstStepEv : Vesk::IVeskEntrySignal
{
    void Set(EGameStatsFirstStep step) { Step = step; }

    EGameStatsFirstStep Step{};
};
}
