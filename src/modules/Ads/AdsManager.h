#pragma once

#include "modules/Ads/AdsManagerConfig.h"
#include "modules/Ads/AudioAdProviders/AudioAdProviderBase.h"
#include "modules/Ads/OfferWalls/OfferWallProviderBase.h"
#include "modules/Ads/RvIntProviders/RvIntAdProviderBase.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
class Scheduler;
}

namespace TamrelModules::inline Ads
{
// The front of the ad providers: one ad at a time, and the outcome of the last rewarded one.
// An operation of a format that is off throws.
class AdsManager
{
public:
    explicit AdsManager(Engine::Scheduler& scheduler) : _scheduler(scheduler) {}
    AdsManager(const AdsManager&) = delete;

    // Without a provider of rewarded and interstitial ads, they are simulated.
    void Init(const AdsManagerConfig& config, std::unique_ptr<RvIntAdProviderBase> adProvider = nullptr);

    bool TryStartRewarded();
    bool TryStopRewarded();
    bool IsRewardedResultReady() const { return _isRewardedSucceed.has_value(); }
    bool IsRewardedSucceed() const;
    void ResetRewardedResult();
    const std::string& GetErrorMsg() const { return _errorMsg; }

    bool TryStartShowInterstitial();
    bool TryShowLoadedInterstitial();

    bool TryPlayAudioAd();
    bool IsAudioAdReady();
    void SetAudioAdPause(bool isPaused) { Audio().SetIsPaused(isPaused); }
    void CloseAudioAd() { Audio().CloseAd(); }
    void CloseAudioAdIfAnotherBeforeStart(EAdFormat format);

    void ShowOfferWall();
    bool IsAnyOfferWallRewardReady() { return OfferWall().IsAnyOfferWallRewardReady(); }
    bool PopOfferWallReward() { return OfferWall().PopOfferWallReward(); }

    Engine::Event<const AdInfoPaid&> EvPaid;

    // For rewarded and interstitial ads. The text is that of the error, if there was one.
    Engine::Event<EAdFormat> EvAdBeforeStart;
    Engine::Event<EAdFormat, const std::string&> EvAdFinished;

private:
    void InitRvInt();
    void InitAudio(bool isProduction);
    void InitOfferWall(bool isProduction);
    void Start(AdProviderBase& provider);

    template <typename... Args>
    void Listen(Engine::Event<Args...>& event, void (AdsManager::*handler)(Args...));

    void OnPaid(const AdInfoPaid& info) { EvPaid.Raise(info); }
    void OnAdBeforeStart(EAdFormat format);
    void OnRewardedFinished(bool isSucceed, const std::string& errorMsg);
    void OnInterstitialFinished(bool isRewarded, const std::string& errorMsg);
    void Finish(EAdFormat format, const std::string& errorMsg);

    RvIntAdProviderBase& Rewarded() const;
    RvIntAdProviderBase& Interstitial() const;
    AudioAdProviderBase& Audio() const;
    OfferWallProviderBase& OfferWall() const;

    Engine::Scheduler& _scheduler;
    std::unique_ptr<OfferWallProviderBase> _offerWallProvider;
    std::unique_ptr<AudioAdProviderBase> _audioAdProvider;
    std::unique_ptr<RvIntAdProviderBase> _adProvider;
    bool _isInterstitial = false;
    bool _isRewarded = false;
    bool _isAnyAdShowing = false;

    // From the request on, and so before the ad is on screen.
    bool _isRewardedShowing = false;

    std::optional<bool> _isRewardedSucceed;
    std::string _errorMsg;
    std::vector<Engine::Subscription> _subscriptions;
};
}
