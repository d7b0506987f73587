#pragma once

#include "modules/Common/Logs/ELogLevel.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine
{
class Canvas;
class Node;
}

namespace TamrelModules::inline Ads
{
// Which ad formats are on, and the settings of the ad networks.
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

    // The rest is for the providers of real networks, none of which is built in.
    std::string MaxSdkKey;
    std::string MaxUnitInterstitial;
    std::string MaxUnitRewarded;
    bool MaxIsRewardedInterstitialOn = false;
    ELogLevel MaxLogLevel = ELogLevel::Error;
    std::vector<std::pair<double, std::string>> MaxRevenueAndNamePairsAndroid;
    std::vector<std::pair<double, std::string>> MaxRevenueAndNamePairsIOS;

    std::string PlayOnKey;
    std::string PlayOnIosStoreId;
    Engine::Canvas* PlayOnElementCanvas = nullptr;
    Engine::Node* PlayOnElementRect = nullptr;
    ELogLevel PlayOnLogLevel = ELogLevel::Error;

    std::string TapjoyAndroidSdkKey;
    std::string TapjoyIosSdkKey;
    std::string TapjoyPlacementName;
};
}
