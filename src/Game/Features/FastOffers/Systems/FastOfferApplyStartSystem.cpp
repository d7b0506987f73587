#include "Game/Features/FastOffers/Systems/FastOfferApplyStartSystem.h"

#include "Game/Features/FastOffers/Systems/OfferScreenType.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
void FastOfferApplyStartSystem::Run()
{
    // With two offers open, closing one would cancel both and an ad could pay for the wrong one.
    if (_iconTapCmd->IsEmpty() || _fastOffersService->FindApplying())
        return;

    Offer* offer = FindOffering(_iconTapCmd->GetAny().Id);
    if (!offer)
        return;

    offer->GenerateContent();
    offer->SetApplying(true);
    _screenShowCmd->AddNf().SetFastOffer(GetOfferScreenType(offer->Config()), offer->Config());
}

Offer* FastOfferApplyStartSystem::FindOffering(const std::string& id) const
{
    for (const auto& offer : _fastOffersService->Offers())
    {
        if (offer->IsOffering() && offer->Config().Id == id)
            return offer.get();
    }
    return nullptr;
}
}
