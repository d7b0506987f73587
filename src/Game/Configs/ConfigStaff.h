#pragma once

#include "Game/Configs/ConfigAsset.h"

#include <boost/describe/class.hpp>

namespace Game::inline Configs
{
// How long a staff member's repair takes, and the share of the order's reward that it costs.
struct ConfigStaff : ConfigAsset
{
    float JobDurationMult = 0;
    float FeeMult = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigStaff, (), (JobDurationMult, FeeMult))
}
