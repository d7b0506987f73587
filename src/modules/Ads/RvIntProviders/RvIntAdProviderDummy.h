#pragma once

#include "engine/tasks/Task.h"
#include "modules/Ads/AdsManagerConfig.h"
#include "modules/Ads/RvIntProviders/RvIntAdProviderBase.h"

#include <vector>

namespace Engine
{
class Scheduler;
}

namespace TamrelModules::inline Ads::inline RvIntProviders
{
// Simulated rewarded and interstitial ads, which take game time and always succeed.
class RvIntAdProviderDummy final : public RvIntAdProviderBase
{
public:
    RvIntAdProviderDummy(const AdsManagerConfig& config, Engine::Scheduler& scheduler);

    void Init() override { LogSimulatedAd("Initialized"); }
    bool TryStartShowRewarded() override;
    bool TryStopShowRewarded() override;
    bool TryShowInterstitialIfLoaded() override { return TryStartShowInterstitial(); }
    bool TryStartShowInterstitial() override;

private:
    Engine::Task<> LoadRewarded();
    Engine::Task<> ShowRewarded();
    Engine::Task<> ShowInterstitial();
    void Keep(Engine::Task<> show);

    Engine::Scheduler& _scheduler;
    float _processTimeSec;

    // A rewarded ad can be stopped only while it loads.
    Engine::Task<> _loading;
    std::vector<Engine::Task<>> _shows;
};
}
