/*
 * Assembles the feature from eleven systems, registered in one call: six for the course of an
 * offer, one for its icon and four for the screens.
 */
#include "Game/Features/FastOffers/FeatureFastOffers.h"

#include "Game/Features/FastOffers/Systems/FastOfferActivationEndSystem.h"
#include "Game/Features/FastOffers/Systems/FastOfferAdSystem.h"
#include "Game/Features/FastOffers/Systems/FastOfferApplyEndSystem.h"
#include "Game/Features/FastOffers/Systems/FastOfferApplyStartSystem.h"
#include "Game/Features/FastOffers/Systems/FastOfferCreateSystem.h"
#include "Game/Features/FastOffers/Systems/FastOfferTimeoutSystem.h"
#include "Game/Features/FastOffers/Systems/UiFastOfferIconSystem.h"
#include "Game/Features/FastOffers/Systems/UiFastOfferScreenSystems.h"

namespace Game::inline Features::inline FastOffers
{
FeatureFastOffers::FeatureFastOffers()
{
    // The last four correspond to the four offer kinds that CreateOffer can build, so a new kind
    // with its own screen needs an entry here as well.
    AddSystems<FastOfferCreateSystem, FastOfferTimeoutSystem, FastOfferApplyStartSystem, FastOfferApplyEndSystem,
               FastOfferActivationEndSystem, FastOfferAdSystem, UiFastOfferIconSystem, UiFastOfferSimpleSystem,
               UiFastOfferDetailsSystem, UiFastOfferOrdersSystem, UiFastOfferTempTraitSystem>();
}
}
