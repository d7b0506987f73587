/*
 * Takes the frame's delta from each temporary trait offer and, when one runs out, reports it as
 * removed and has the traits service update its values.
 */
#include "Game/Features/FastOffers/Systems/FastOfferActivationEndSystem.h"

#include "Game/Contexts/ICtxForSystems.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
void FastOfferActivationEndSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _time = &ICtxForSystems::From(initData).Time();
}

void FastOfferActivationEndSystem::Run()
{
    for (TempTraitOffer* offer : _fastOffersService->TempTraitOffers())
    {
        if (!offer->TryPopActiveSecsLeft(_time->Delta()))
            continue;

        _removedEv->Add().Set(offer->Config());
        // Runs once per ended offer, so two ending together update twice.
        _traitsService->UpdateValues(*_traitsChangedEv);
    }
}
}
