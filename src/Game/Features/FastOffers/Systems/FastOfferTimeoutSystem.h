/*
 * Goes through the offers once per run with the frame's delta and writes a removal signal for each
 * whose time on offer ran out, which may be several at once.
 */
#pragma once

#include "Game/Features/FastOffers/FastOffersEvents.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "engine/core/Time.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
// Withdraws the offers that nobody opened in time.
class FastOfferTimeoutSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    Vesk::IVeskSignalWrite<FastOfferRemovedEv>* _removedEv = nullptr;
    FastOffersService* _fastOffersService = nullptr;
    VESK_INJECT(FastOfferTimeoutSystem, _removedEv, _fastOffersService);

    // Null until Init, which has to come before Run.
    const Engine::Time* _time = nullptr;
};
}
