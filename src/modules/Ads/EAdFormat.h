/*
 * Lists the ad formats and describes them to Boost, so that their names can be looked up at run
 * time.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace TamrelModules::inline Ads
{
enum class EAdFormat
{
    OfferWall,
    Audio,
    Rewarded,
    Interstitial,
};
BOOST_DESCRIBE_ENUM(EAdFormat, OfferWall, Audio, Rewarded, Interstitial)
}
