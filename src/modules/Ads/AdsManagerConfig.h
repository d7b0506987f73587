#pragma once

namespace TamrelModules::inline Ads
{
// Which ad formats are on.
struct AdsManagerConfig
{
    // How long a simulated rewarded ad loads, and a simulated interstitial shows.
    float DummyProcessTimeSec = 0;

    bool IsInterstitial = false;

    // Refuses audio ads and the offer wall, which have only simulated providers.
    bool IsProduction = false;

    bool IsAudioAd = false;
    bool IsOfferWallAd = false;
    bool IsRewarded = false;
};
}
