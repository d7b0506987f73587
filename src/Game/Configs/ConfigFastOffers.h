#pragma once

#include "Game/Configs/ConfigAsset.h"

#include <boost/describe/class.hpp>

namespace Game::inline Configs
{
// What holds for every fast offer.
struct ConfigFastOffers : ConfigAsset
{
    float FastOffersDuration = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigFastOffers, (), (FastOffersDuration))
}
