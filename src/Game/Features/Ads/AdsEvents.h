#pragma once

#include "Game/Features/Ads/AdsCommands.h"

#include <string>

namespace Game::inline Features::inline Ads::inline Events
{
// A rewarded ad was watched to its end.
struct AdWatchedEv : Vesk::IVeskEntrySignal
{
    void Set(EAdId id, bool isNoAds)
    {
        Id = id;
        IsNoAds = isNoAds;
    }

    EAdId Id{};
    bool IsNoAds = false;
};

// A rewarded ad could not be shown.
struct AdShowFailedEv : Vesk::IVeskEntrySignal
{
    void Set(EAdId id, std::string errorMsg)
    {
        Id = id;
        ErrorMsg = std::move(errorMsg);
    }

    EAdId Id{};
    std::string ErrorMsg;
};

// A step in the life of an offer to watch an ad.
struct AdOfferActionEv : Vesk::IVeskEntrySignal
{
    enum class EAction
    {
        Shown,
        Missed,
        Accepted,
        Fail,
        Success,
    };

    void Set(EAdId id, EAction action, std::string errorMsg)
    {
        Id = id;
        Action = action;
        ErrorMsg = std::move(errorMsg);
    }

    EAdId Id{};
    EAction Action{};
    std::string ErrorMsg;
};
}
