#pragma once

#include "Game/Configs/Offers/ConfigFastOffer.h"
#include "Game/Features/ServicesFwd.h"
#include "engine/core/Random.h"
#include "veskframework/Services/IVeskServicesContext.h"

namespace Game::inline Features::inline FastOffers
{
// What the offers draw their content from.
struct OfferLinks
{
    Engine::IRandom* Random = nullptr;
    Vesk::VeskServiceLazy<AreaService> Area;
    Vesk::VeskServiceLazy<RewardsService> Rewards;
    Vesk::VeskServiceLazy<StandsService> Stands;
    Vesk::VeskServiceLazy<StorageService> Storage;
    Vesk::VeskServiceLazy<VanService> Van;
    Vesk::VeskServiceLazy<OrdersService> Orders;
};

// The state of one fast offer: idle, offered (its icon waits for a tap), applying (its screen is open) or active.
class Offer
{
public:
    Offer(const Offer&) = delete;
    Offer& operator=(const Offer&) = delete;
    virtual ~Offer() = default;

    const ConfigFastOffer& Config() const { return _baseConfig; }

    bool IsOffering() const { return _offeringSecsLeft > 0; }
    void SetOffering(float duration);
    bool TryTimeoutOffering(float secs);

    bool IsApplying() const { return _isApplying; }
    void SetApplying(bool isApplying);

    // An applying offer is opening until its screen is known to have appeared. If the screen never does, the offer
    // goes back to being offered for the time that it had left.
    bool IsOpening() const { return _secsLeftAtOpening > 0; }
    void ConfirmOpening() { _secsLeftAtOpening = 0; }
    void UndoOpening() { SetOffering(_secsLeftAtOpening); }

    virtual bool CanGenerateContent() const = 0;
    virtual void GenerateContent() = 0;
    virtual bool IsActive() const { return false; }
    virtual float ActiveSecsLeft() const { return 0; }

protected:
    Offer(const ConfigFastOffer& config, const OfferLinks& links) : _links(links), _baseConfig(config) {}

    const OfferLinks& _links;

private:
    const ConfigFastOffer& _baseConfig;
    float _offeringSecsLeft = 0;
    float _secsLeftAtOpening = 0;
    bool _isApplying = false;
};
}
