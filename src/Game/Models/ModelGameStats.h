#pragma once

#include "Game/Models/EGameStatsFirstStep.h"

#include <boost/describe/class.hpp>

#include <set>

namespace Game::inline Models
{
// The time played, in whole seconds, and the first steps already reported. Older saves hold the seconds as floats.
struct ModelGameStats
{
    int SecsInGameFromInstall = 0;
    int SecsInRealFromInstall = 0;
    int SecsInGameFromAreaChange = 0;
    std::set<EGameStatsFirstStep> CompletedFirstSteps;

    bool operator==(const ModelGameStats&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelGameStats, (),
                      (SecsInGameFromInstall, SecsInRealFromInstall, SecsInGameFromAreaChange, CompletedFirstSteps))
}
