#pragma once

#include "modules/Ads/OfferWalls/OfferWallProviderBase.h"

namespace TamrelModules::inline Ads::inline OfferWalls
{
// A simulated offer wall, which always has a reward.
class OfferWallProviderDummy final : public OfferWallProviderBase
{
public:
    void Init() override { LogSimulatedAd("OfferWall ad is initialized"); }

    void ShowOfferWall() override
    {
        InvokeEvAdStarted(EAdFormat::OfferWall);
        LogSimulatedAd("OfferWall ad is shown");
    }

    bool IsAnyOfferWallRewardReady() override
    {
        LogSimulatedAd("OfferWall ad reward is ready");
        return true;
    }

    bool PopOfferWallReward() override
    {
        LogSimulatedAd("OfferWall ad pop reward");
        return true;
    }
};
}
