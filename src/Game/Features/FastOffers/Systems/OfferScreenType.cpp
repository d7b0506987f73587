/*
 * Finds the screen type for an offer by trying its config against the known kinds in turn. The
 * result serves both to ask for a screen and to recognise it in hidden events, so a new kind needs
 * a branch here.
 */
#include "Game/Features/FastOffers/Systems/OfferScreenType.h"

#include "Game/Configs/Offers/ConfigFastOfferKinds.h"
#include "Game/UI/FastOffers/UiFastOfferDetailsScreen.h"
#include "Game/UI/FastOffers/UiFastOfferOrdersScreen.h"
#include "Game/UI/FastOffers/UiFastOfferSimpleScreen.h"
#include "Game/UI/FastOffers/UiFastOfferTempTraitScreen.h"
#include "veskframework/Common/VeskTypeName.h"

#include <stdexcept>

namespace Game::inline Features::inline FastOffers::inline Systems
{
std::type_index GetOfferScreenType(const ConfigFastOffer& config)
{
    if (dynamic_cast<const ConfigFastOfferSimple*>(&config))
        return typeid(UiFastOfferSimpleScreen);
    if (dynamic_cast<const ConfigFastOfferDetails*>(&config))
        return typeid(UiFastOfferDetailsScreen);
    if (dynamic_cast<const ConfigFastOfferOrders*>(&config))
        return typeid(UiFastOfferOrdersScreen);
    if (dynamic_cast<const ConfigFastOfferTempTrait*>(&config))
        return typeid(UiFastOfferTempTraitScreen);
    // On a reference, typeid gives the derived class, so the message names the kind that has no
    // branch.
    throw std::invalid_argument(Vesk::TypeName(typeid(config)) + " is not supported");
}
}
