#pragma once

#include "Game/Configs/Offers/ConfigFastOffer.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline FastOffers::inline Events
{
// An offer started being offered.
struct FastOfferCreatedEv : Vesk::IVeskEntrySignal
{
    void Set(const ConfigFastOffer& config) { Config = &config; }

    const ConfigFastOffer* Config = nullptr;
};

// An offer ended: it timed out, was taken or closed, or its temporary trait expired.
struct FastOfferRemovedEv : Vesk::IVeskEntrySignal
{
    void Set(const ConfigFastOffer& config) { Config = &config; }

    const ConfigFastOffer* Config = nullptr;
};

// The temporary trait of an offer took effect.
struct FastOfferActivatedEv : Vesk::IVeskEntrySignal
{
    void Set(const ConfigFastOffer& config) { Config = &config; }

    const ConfigFastOffer* Config = nullptr;
};

// An offer was taken, or its screen was closed.
struct FastOfferAppliedEv : Vesk::IVeskEntrySignal
{
    void Set(const ConfigFastOffer& config) { Config = &config; }

    const ConfigFastOffer* Config = nullptr;
};
}
