/*
 * Owns the end of a temporary trait: once per run it takes time from the offers, and each that
 * ends gets a removal signal and a refresh of the traits. The clock comes from Init, which must
 * therefore run before Run.
 */
#pragma once

#include "Game/Features/FastOffers/FastOffersEvents.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Traits/TraitsService.h"
#include "engine/core/Time.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
// Ends the temporary traits whose time is up.
class FastOfferActivationEndSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    Vesk::IVeskSignalWrite<FastOfferRemovedEv>* _removedEv = nullptr;
    Vesk::IVeskSignalWrite<TraitsChangedEv>* _traitsChangedEv = nullptr;
    FastOffersService* _fastOffersService = nullptr;
    TraitsService* _traitsService = nullptr;
    VESK_INJECT(FastOfferActivationEndSystem, _removedEv, _traitsChangedEv, _fastOffersService, _traitsService);

    // Borrowed from the systems context in Init, null until then.
    const Engine::Time* _time = nullptr;
};
}
