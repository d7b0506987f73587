/*
 * Passes a watched ad on as an apply command for the offer now open, marked as coming from an ad.
 * Whether that offer accepts an ad is decided by the reader of the command.
 */
#pragma once

#include "Game/Features/Ads/AdsEvents.h"
#include "Game/Features/FastOffers/FastOffersCommands.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
// Turns a watched ad into the taking of the open offer.
class FastOfferAdSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    // Nothing to set up, as Run uses only injected fields.
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    Vesk::IVeskSignalRead<AdWatchedEv>* _adWatchedEv = nullptr;
    Vesk::IVeskSignalWrite<FastOfferApplyCmd>* _applyCmd = nullptr;
    FastOffersService* _fastOffersService = nullptr;
    VESK_INJECT(FastOfferAdSystem, _adWatchedEv, _applyCmd, _fastOffersService);
};
}
