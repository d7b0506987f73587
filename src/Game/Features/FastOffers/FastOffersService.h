#pragma once

#include "Game/Features/FastOffers/Offers/DetailsOffer.h"
#include "Game/Features/FastOffers/Offers/OrdersOffer.h"
#include "Game/Features/FastOffers/Offers/SimpleOffer.h"
#include "Game/Features/FastOffers/Offers/TempTraitOffer.h"
#include "veskframework/Services/VeskServiceBase.h"

#include <memory>
#include <vector>

namespace Game::inline Features::inline FastOffers
{
// The current area's fast offers and the countdown to the next one. None of it is saved.
class FastOffersService final : public Vesk::VeskServiceBase
{
public:
    using Offer = FastOffers::Offer;

    // Rebuilds the current area's offers, all idle. References to the earlier ones end here.
    void ResetOffers();

    // Each in the order in which the area lists them.
    const std::vector<const ConfigFastOffer*>& Configs() const { return _configs; }
    const std::vector<std::unique_ptr<Offer>>& Offers() const { return _offers; }
    const std::vector<TempTraitOffer*>& TempTraitOffers() const { return _tempTraitOffers; }

    bool Has(const ConfigFastOffer& config) const { return _configToOffer.Contains(&config); }

    // Throws std::out_of_range for an offer that the area lacks, and std::bad_cast for one that is not a T.
    template <class T = Offer>
    T& GetOffer(const ConfigFastOffer& config) const
    {
        return dynamic_cast<T&>(*_configToOffer.At(&config));
    }

    // The one offer whose screen is open or about to open, or null.
    Offer* FindApplying() const;

    // Takes any offer, such as one named by a signal from before a relocation.
    bool IsApplying(const ConfigFastOffer& config) const { return Has(config) && GetOffer(config).IsApplying(); }

    // A weighted draw among the offers that can start now, or null.
    const ConfigFastOffer* GetNextConfig();

    float SecsBeforeNextOffer() const { return _secsBeforeNextOffer; }

    // True when the next offer is due; the countdown then starts again.
    bool TryPopSecsBeforeNextOffer(float secs);

private:
    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    OfferLinks _links;
    std::vector<const ConfigFastOffer*> _configs;
    std::vector<std::unique_ptr<Offer>> _offers;
    std::vector<TempTraitOffer*> _tempTraitOffers;
    OrderedMap<const ConfigFastOffer*, Offer*> _configToOffer;
    std::vector<float> _tempChances;
    float _secsBeforeNextOffer = 0;
};
}
