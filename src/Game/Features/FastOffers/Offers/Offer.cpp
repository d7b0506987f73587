/*
 * Moves an offer between being offered and applying, with the remaining seconds handed from one
 * timer to the other.
 */
#include "Game/Features/FastOffers/Offers/Offer.h"

#include "Game/Helpers/Countdown.h"

namespace Game::inline Features::inline FastOffers
{
void Offer::SetOffering(float duration)
{
    // Must come before the new duration is set, because SetApplying clears the offering time.
    SetApplying(false);
    _offeringSecsLeft = duration;
}

bool Offer::TryTimeoutOffering(float secs)
{
    return Countdown::TryEnd(_offeringSecsLeft, secs);
}

void Offer::SetApplying(bool isApplying)
{
    _isApplying = isApplying;
    // Saved before the next assignment wipes it, so that UndoOpening can restore it.
    _secsLeftAtOpening = isApplying ? _offeringSecsLeft : 0;
    _offeringSecsLeft = 0;
}
}
