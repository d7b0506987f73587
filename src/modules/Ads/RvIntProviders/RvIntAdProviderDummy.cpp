#include "modules/Ads/RvIntProviders/RvIntAdProviderDummy.h"

#include "engine/core/Math.h"
#include "engine/tasks/Scheduler.h"

namespace TamrelModules::inline Ads::inline RvIntProviders
{
namespace
{
constexpr float REWARDED_SHOW_SEC = 0.5f;

float ToWholeMilliseconds(float seconds)
{
    return static_cast<float>(Engine::ToInt(seconds * 1000)) / 1000;
}
}

RvIntAdProviderDummy::RvIntAdProviderDummy(const AdsManagerConfig& config, Engine::Scheduler& scheduler)
    : _scheduler(scheduler), _processTimeSec(ToWholeMilliseconds(config.DummyProcessTimeSec))
{
}

bool RvIntAdProviderDummy::TryStartShowRewarded()
{
    _loading = _scheduler.Watch(LoadRewarded());
    return true;
}

bool RvIntAdProviderDummy::TryStopShowRewarded()
{
    return std::exchange(_loading, {}).IsPending();
}

bool RvIntAdProviderDummy::TryStartShowInterstitial()
{
    InvokeEvAdBeforeStart(EAdFormat::Interstitial);
    Keep(ShowInterstitial());
    return true;
}

Engine::Task<> RvIntAdProviderDummy::LoadRewarded()
{
    co_await _scheduler.Delay(_processTimeSec);

    // This task gives up its place first, so that a listener of the start can no longer stop the ad.
    _shows.push_back(std::move(_loading));
    Keep(ShowRewarded());
}

Engine::Task<> RvIntAdProviderDummy::ShowRewarded()
{
    InvokeEvAdBeforeStart(EAdFormat::Rewarded);
    LogSimulatedAd("rewarded is loaded");
    co_await _scheduler.Delay(REWARDED_SHOW_SEC);
    LogSimulatedAd("rewarded is shown");
    InvokeEvRewardedAdFinished(true, "");
}

Engine::Task<> RvIntAdProviderDummy::ShowInterstitial()
{
    co_await _scheduler.Delay(_processTimeSec);
    LogSimulatedAd("interstitial is shown");
    InvokeEvInterstitialFinished(false, "");
}

void RvIntAdProviderDummy::Keep(Engine::Task<> show)
{
    std::erase_if(_shows, [](const Engine::Task<>& task) { return task.IsDone(); });
    _shows.push_back(_scheduler.Watch(std::move(show)));
}
}
