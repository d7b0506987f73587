#pragma once

#include "veskframework/Pools/VeskEntries.h"

#include <functional>
#include <utility>

namespace Game::inline Features::inline Ads
{
// The places in the game that offer a rewarded ad.
enum class EAdId
{
    FastOffer,
};

// Asks for a rewarded ad.
struct AdRewardedStartCmd : Vesk::IVeskEntryNfSignal
{
    void Set(EAdId id, std::function<void()> cbVisualLoadingEnd)
    {
        Id = id;
        CbVisualLoadingEnd = std::move(cbVisualLoadingEnd);
    }

    EAdId Id = EAdId::FastOffer;

    // Called when the request ends, whatever the outcome. May be empty.
    std::function<void()> CbVisualLoadingEnd;
};

// Withdraws the request for a rewarded ad.
struct AdRewardedStopCmd : Vesk::IVeskEntryNfSignal
{
    void Set(EAdId id) { Id = id; }

    EAdId Id = EAdId::FastOffer;
};
}
