#pragma once

#include "Game/Configs/Offers/ConfigFastOffer.h"

#include <typeindex>

namespace Game::inline Features::inline FastOffers::inline Systems
{
// The class of the screen that shows an offer of this kind.
std::type_index GetOfferScreenType(const ConfigFastOffer& config);
}
