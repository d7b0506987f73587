#pragma once

#include "Game/Models/EGameStatsFirstStep.h"

#include <boost/describe/class.hpp>

#include <set>

namespace Game::inline Models
{
// The time played and the first steps already reported.
struct ModelGameStats
{
    float SecsInGameFromInstall = 0;
    float SecsInRealFromInstall = 0;
    float SecsInGameFromAreaChange = 0;
    std::set<EGameStatsFirstStep> CompletedFirstSteps;

    bool operator==(const ModelGameStats&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelGameStats, (),
                      (SecsInGameFromInstall, SecsInRealFromInstall, SecsInGameFromAreaChange, CompletedFirstSteps))
}
