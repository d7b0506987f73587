#pragma once

#include "Game/Configs/ConfigAsset.h"

#include <boost/describe/class.hpp>

namespace Game::inline Configs
{
// What holds for the orders of every area.
struct ConfigOrders : ConfigAsset
{
    // An order card has room for no more.
    static constexpr int MAX_DETAIL_KINDS = 4;

    float OrderPendedDuration = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigOrders, (), (OrderPendedDuration))
}
