#pragma once

#include "modules/Ads/AdProviderBase.h"

namespace TamrelModules::inline Ads::inline OfferWalls
{
// A source of an offer wall and its rewards.
class OfferWallProviderBase : public InstantAdProviderBase
{
public:
    virtual void ShowOfferWall() = 0;
    virtual bool IsAnyOfferWallRewardReady() = 0;
    virtual bool PopOfferWallReward() = 0;
};
}
