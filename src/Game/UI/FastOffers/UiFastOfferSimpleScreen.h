#pragma once

#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "Game/UI/FastOffers/UiFastOfferScreenBase.h"

namespace Game::inline UI::inline FastOffers
{
// Shows a gift, which is free or asks for an ad.
class UiFastOfferSimpleScreen final : public UiFastOfferScreenBase
{
public:
    using UiFastOfferScreenBase::UiFastOfferScreenBase;

    void Set(const ConfigFastOfferSimple& config, bool isAd, RewardsView rewards)
    {
        SetConfig(config);
        SetRewards(rewards);
        SetGiftBtnVisible(!isAd);
        SetAdBtnVisible(isAd);
    }
};
}
