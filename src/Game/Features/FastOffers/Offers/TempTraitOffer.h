/*
 * Adds a second timer to the common offer state, for the time that the trait stays in effect after
 * being taken. Activate starts it, TryPopActiveSecsLeft runs it down, and IsActive stays true
 * while seconds remain.
 */
#pragma once

#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "Game/Features/FastOffers/Offers/Offer.h"

namespace Game::inline Features::inline FastOffers
{
// A trait raised for a while, for soft money or for an ad.
class TempTraitOffer final : public Offer
{
public:
    TempTraitOffer(const ConfigFastOfferTempTrait& config, const OfferLinks& links)
        : Offer(config, links), _config(config)
    {
    }

    bool IsAd() const { return _isAd; }
    float CostMs() const { return _costMs; }
    ETrait Trait() const { return _config.Trait; }
    float Value() const { return _config.Value; }
    float Duration() const { return _config.Duration; }

    // Sets the full duration instead of adding to what is left, so activating again restarts the
    // timer.
    void Activate() { _activeSecsLeft = Duration(); }

    // True when the trait expires with these seconds.
    bool TryPopActiveSecsLeft(float secs);

    bool CanGenerateContent() const override { return true; }
    void GenerateContent() override;
    // Read by CanStart in the service, which keeps a running trait out of the draw.
    bool IsActive() const override { return _activeSecsLeft > 0; }
    float ActiveSecsLeft() const override { return _activeSecsLeft; }

private:
    const ConfigFastOfferTempTrait& _config;
    float _activeSecsLeft = 0;
    bool _isAd = false;
    float _costMs = 0;
};
}
