#pragma once

#include "Game/Configs/ConfigAsset.h"

#include <boost/describe/class.hpp>

namespace Game::inline Configs
{
// What holds for every fast offer.
struct ConfigFastOffers : ConfigAsset
{
    // An offer's screen has room for no more.
    static constexpr int MAX_DETAIL_KINDS = 6;

    float FastOffersDuration = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigFastOffers, (), (FastOffersDuration))
}
