#pragma once

#include "Game/Configs/ConfigAsset.h"

#include <boost/describe/class.hpp>

namespace Game::inline Configs
{
// What holds for the orders of every area.
struct ConfigOrders : ConfigAsset
{
    float OrderPendedDuration = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigOrders, (), (OrderPendedDuration))
}
