/*
 * Adds the system that answers rewarded ad requests.
 */
#include "Game/Features/Ads/FeatureAds.h"

#include "Game/Features/Ads/Systems/AdsRewardedSystem.h"

namespace Game::inline Features::inline Ads
{
FeatureAds::FeatureAds()
{
    AddSystems<AdsRewardedSystem>();
}
}
