#include "Game/Features/FastOffers/Systems/FastOfferAdSystem.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
void FastOfferAdSystem::Run()
{
    if (_adWatchedEv->IsEmpty())
        return;

    // An offer whose screen has yet to appear cannot be the one that the ad was watched for.
    const Offer* offer = _fastOffersService->FindApplying();
    if (offer && !offer->IsOpening())
        _applyCmd->Add().Set(offer->Config(), true);
}
}
