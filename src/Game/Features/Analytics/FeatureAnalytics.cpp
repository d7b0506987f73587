/*
 * Adds the analytics systems, which don't call one another: each turns signals or play time into
 * calls to the AnalyticsManager.
 */
#include "Game/Features/Analytics/FeatureAnalytics.h"

#include "Game/Features/Analytics/Systems/AnalyticsAreaChangeSystem.h"
#include "Game/Features/Analytics/Systems/AnalyticsAreaProgressSystem.h"
#include "Game/Features/Analytics/Systems/AnalyticsFirstStepsSystem.h"
#include "Game/Features/Analytics/Systems/AnalyticsTimeSystem.h"

namespace Game::inline Features::inline Analytics
{
FeatureAnalytics::FeatureAnalytics()
{
    AddSystems<AnalyticsTimeSystem, AnalyticsAreaChangeSystem, AnalyticsAreaProgressSystem,
               AnalyticsFirstStepsSystem>();
}
}
