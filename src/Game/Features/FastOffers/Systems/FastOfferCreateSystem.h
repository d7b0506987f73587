/*
 * Brings together the clock, the offer settings and the service that keeps both the countdown and
 * the offers. Init fetches the first two and must come before Run.
 */
#pragma once

#include "Game/Configs/ConfigFastOffers.h"
#include "Game/Features/FastOffers/FastOffersEvents.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "engine/core/Time.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
// Starts offering one of the offers each time the countdown ends.
class FastOfferCreateSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    Vesk::IVeskSignalWrite<FastOfferCreatedEv>* _createdEv = nullptr;
    FastOffersService* _fastOffersService = nullptr;
    VESK_INJECT(FastOfferCreateSystem, _createdEv, _fastOffersService);

    const Engine::Time* _time = nullptr;
    // Kept as a pointer, so the duration is read anew for each offer.
    const ConfigFastOffers* _configFastOffers = nullptr;
};
}
