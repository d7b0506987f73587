/*
 * Declares the feature that brings in the rewarded ad system.
 */
#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Ads
{
// The rewarded ads.
class FeatureAds final : public Vesk::VeskFeatureBase
{
public:
    FeatureAds();
};
}
