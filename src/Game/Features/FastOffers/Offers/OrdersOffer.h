#pragma once

#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "Game/Features/FastOffers/Offers/Offer.h"

namespace Game::inline Features::inline FastOffers
{
// A choice between two special orders, which exist as temporary orders until one is taken.
class OrdersOffer final : public Offer
{
public:
    OrdersOffer(const ConfigFastOfferOrders& config, const OfferLinks& links) : Offer(config, links), _config(config) {}

    bool IsOption1Ad() const { return _option1.IsAd; }
    int Option1OrderId() const { return _option1.OrderId; }
    bool IsOption2Ad() const { return _option2.IsAd; }
    int Option2OrderId() const { return _option2.OrderId; }

    bool CanGenerateContent() const override;
    void GenerateContent() override;

private:
    // One of the two orders to choose from.
    struct Option
    {
        bool IsAd = false;
        int OrderId = -1;
    };

    Option GenerateOption();

    const ConfigFastOfferOrders& _config;
    Option _option1;
    Option _option2;
};
}
