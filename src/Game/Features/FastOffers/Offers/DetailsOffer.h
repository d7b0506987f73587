/*
 * Holds the bundle, discount and price from the latest GenerateContent, so that readers see one
 * consistent deal until the next call. Before the first call the bundle is empty and the price is
 * 0.
 */
#pragma once

#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "Game/Features/FastOffers/Offers/Offer.h"
#include "Game/Features/Rewards/RewardsService.h"

namespace Game::inline Features::inline FastOffers
{
// A bundle of details at a discount.
class DetailsOffer final : public Offer
{
public:
    DetailsOffer(const ConfigFastOfferDetails& config, const OfferLinks& links) : Offer(config, links), _config(config)
    {
    }

    const RewardList& Rewards() const { return _rewards; }
    float Discount() const { return _discount; }
    float CostMs() const { return _costMs; }

    bool CanGenerateContent() const override;
    void GenerateContent() override;

private:
    // A reference, so the config must outlive the offer.
    const ConfigFastOfferDetails& _config;
    RewardList _rewards;
    float _discount = 0;
    float _costMs = 0;
};
}
