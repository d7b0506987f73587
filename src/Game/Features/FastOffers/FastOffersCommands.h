/*
 * Carries an offer's config and whether it was taken through an ad. Set keeps the config's
 * address, so the config must outlive the command.
 */
#pragma once

#include "Game/Configs/Offers/ConfigFastOffer.h"
#include "veskframework/Pools/VeskEntries.h"

namespace Game::inline Features::inline FastOffers::inline Commands
{
// Takes the offer whose screen is open.
struct FastOfferApplyCmd : Vesk::IVeskEntrySignal
{
    void Set(const ConfigFastOffer& config, bool isFromAd)
    {
        Config = &config;
        IsFromAd = isFromAd;
    }

    const ConfigFastOffer* Config = nullptr;
    bool IsFromAd = false;
};
}
