/*
 * Registers the two stats systems, the time one listed before the first steps one.
 */
#include "Game/Features/GameStats/FeatureGameStats.h"

#include "Game/Features/GameStats/Systems/GameStatsFirstStepsSystem.h"
#include "Game/Features/GameStats/Systems/GameStatsTimeSystem.h"

namespace Game::inline Features::inline GameStats
{
FeatureGameStats::FeatureGameStats()
{
    AddSystems<GameStatsTimeSystem, GameStatsFirstStepsSystem>();
}
}
