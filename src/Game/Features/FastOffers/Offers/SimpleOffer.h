#pragma once

#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "Game/Features/FastOffers/Offers/Offer.h"
#include "Game/Features/Rewards/RewardsService.h"

namespace Game::inline Features::inline FastOffers
{
// A gift of details, hard money or soft money, which may ask for an ad.
class SimpleOffer final : public Offer
{
public:
    SimpleOffer(const ConfigFastOfferSimple& config, const OfferLinks& links) : Offer(config, links), _config(config) {}

    const RewardList& Rewards() const { return _rewards; }
    bool IsAd() const { return _isAd; }

    bool CanGenerateContent() const override { return true; }
    void GenerateContent() override;

private:
    const ConfigFastOfferSimple& _config;
    RewardList _rewards;
    bool _isAd = false;
};
}
