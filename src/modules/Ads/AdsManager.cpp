/*
 * Puts one front on the ad providers. Init picks the providers, subscribes to their events and
 * starts them, and must run before any ad is asked for. Requests go down to a provider, and its
 * events come back to the handlers, which update the shared flags and the rewarded result before
 * passing the news on. A rewarded or interstitial ad on screen blocks new rewarded, interstitial
 * and audio ads.
 */
#include "modules/Ads/AdsManager.h"

#include "modules/Ads/AudioAdProviders/AudioAdProviderDummy.h"
#include "modules/Ads/OfferWalls/OfferWallProviderDummy.h"
#include "modules/Ads/RvIntProviders/RvIntAdProviderDummy.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <stdexcept>

namespace TamrelModules::inline Ads
{
namespace
{
template <typename Provider>
Provider& Require(Provider* provider, const char* format)
{
    if (!provider)
        throw std::logic_error(std::string(format) + " ads are disabled");
    return *provider;
}

void RefuseInProduction(bool isProduction, const std::string& format)
{
    if (isProduction)
        throw std::logic_error("Production " + format + " ads enabled when there is no appropriate provider");
}
}

template <typename... Args>
void AdsManager::Listen(Engine::Event<Args...>& event, void (AdsManager::*handler)(Args...))
{
    // The handler is bound to this, whose address holds because the deleted copy constructor also
    // rules out moving the manager.
    _subscriptions.push_back(event.Subscribe(std::bind_front(handler, this)));
}

void AdsManager::Init(const AdsManagerConfig& config, std::unique_ptr<RvIntAdProviderBase> adProvider)
{
    _isInterstitial = config.IsInterstitial;
    _isRewarded = config.IsRewarded;
    // One provider serves both formats and exists even when both are off; the two flags decide
    // whether it may be used.
    _adProvider = adProvider ? std::move(adProvider) : std::make_unique<RvIntAdProviderDummy>(config, _scheduler);

    InitRvInt();
    // In production the two calls below throw, at which point the rewarded and interstitial
    // provider has already been started.
    if (config.IsAudioAd)
        InitAudio(config.IsProduction);
    if (config.IsOfferWallAd)
        InitOfferWall(config.IsProduction);
}

bool AdsManager::TryStartRewarded()
{
    if (_isAnyAdShowing)
        return false;

    RvIntAdProviderBase& provider = Rewarded();
    if (_isRewardedShowing)
    {
        ModulesLogger::Verbose(ELogTag::Ads, "Rewarded is already showing");
        return false;
    }

    // Set before the provider is called, because an ad that finishes during the call clears the
    // flag, and setting it afterwards would undo that.
    _isRewardedShowing = true;
    ModulesLogger::Info(ELogTag::Ads, "Start show rewarded");
    return provider.TryStartShowRewarded();
}

bool AdsManager::TryStopRewarded()
{
    RvIntAdProviderBase& provider = Rewarded();
    if (!_isRewardedShowing)
    {
        ModulesLogger::Verbose(ELogTag::Ads, "Rewarded has been already stopped");
        // Having nothing to stop counts as success.
        return true;
    }

    const bool isStopped = provider.TryStopShowRewarded();
    ModulesLogger::Verbose(ELogTag::Ads, isStopped ? "Rewarded was stopped" : "Rewarded can't be stopped");
    if (isStopped)
        _isRewardedShowing = false;
    return isStopped;
}

bool AdsManager::IsRewardedSucceed() const
{
    ModulesLogger::Verbose(ELogTag::Ads, _isRewardedSucceed ? "Rewarded is succeed" : "_isRewardedSucceed is null");
    // A missing result and a failed ad both give false; IsRewardedResultReady tells them apart.
    return _isRewardedSucceed.value_or(false);
}

// Starting a rewarded ad does not clear the previous outcome, so call this first or
// IsRewardedResultReady will still report the old one. An ad that is on screen goes on blocking
// others.
void AdsManager::ResetRewardedResult()
{
    ModulesLogger::Verbose(ELogTag::Ads, "Rewarded result is reset");
    _isRewardedShowing = false;
    _isRewardedSucceed.reset();
    _errorMsg.clear();
}

bool AdsManager::TryStartShowInterstitial()
{
    if (_isAnyAdShowing)
        return false;

    RvIntAdProviderBase& provider = Interstitial();
    ModulesLogger::Info(ELogTag::Ads, "Start show interstitial");
    return provider.TryStartShowInterstitial();
}

bool AdsManager::TryShowLoadedInterstitial()
{
    return !_isAnyAdShowing && Interstitial().TryShowInterstitialIfLoaded();
}

bool AdsManager::TryPlayAudioAd()
{
    // Fetched first, so that with audio off the call throws even while another ad is showing.
    AudioAdProviderBase& provider = Audio();
    if (_isAnyAdShowing)
        return false;

    ModulesLogger::Info(ELogTag::Ads, "Play audio ad");
    return provider.TryPlayAudioAd();
}

bool AdsManager::IsAudioAdReady()
{
    AudioAdProviderBase& provider = Audio();
    return !_isAnyAdShowing && provider.IsAudioAdReady();
}

void AdsManager::CloseAudioAdIfAnotherBeforeStart(EAdFormat format)
{
    // The member is tested directly because Audio() would throw when audio is off, and this also
    // runs for the other formats.
    if (format != EAdFormat::Audio && _audioAdProvider)
        _audioAdProvider->CloseAd();
}

void AdsManager::ShowOfferWall()
{
    OfferWallProviderBase& provider = OfferWall();
    ModulesLogger::Info(ELogTag::Ads, "Show offerWall");
    provider.ShowOfferWall();
}

void AdsManager::InitRvInt()
{
    // All subscriptions come before Start, so that events raised during the provider's Init are
    // not missed.
    Listen(_adProvider->EvAdBeforeStart, &AdsManager::CloseAudioAdIfAnotherBeforeStart);
    Listen(_adProvider->EvAdBeforeStart, &AdsManager::OnAdBeforeStart);
    Listen(_adProvider->EvRewardedFinished, &AdsManager::OnRewardedFinished);
    Listen(_adProvider->EvInterstitialFinished, &AdsManager::OnInterstitialFinished);
    Start(*_adProvider);
}

void AdsManager::InitAudio(bool isProduction)
{
    RefuseInProduction(isProduction, "Audio");
    _audioAdProvider = std::make_unique<AudioAdProviderDummy>();
    Start(*_audioAdProvider);
}

void AdsManager::InitOfferWall(bool isProduction)
{
    RefuseInProduction(isProduction, "OfferWall");
    _offerWallProvider = std::make_unique<OfferWallProviderDummy>();
    // The offer wall only closes a playing audio ad; it does not set _isAnyAdShowing, and so does
    // not block other ads.
    Listen(_offerWallProvider->EvAdStarted, &AdsManager::CloseAudioAdIfAnotherBeforeStart);
    Start(*_offerWallProvider);
}

void AdsManager::Start(AdProviderBase& provider)
{
    Listen(provider.EvPaid, &AdsManager::OnPaid);
    provider.Init();
}

void AdsManager::OnAdBeforeStart(EAdFormat format)
{
    // Set before the event, so that a listener that asks for another ad is refused.
    _isAnyAdShowing = true;
    EvAdBeforeStart.Raise(format);
}

void AdsManager::OnRewardedFinished(bool isSucceed, const std::string& errorMsg)
{
    _isRewardedSucceed = isSucceed;
    _isRewardedShowing = false;
    Finish(EAdFormat::Rewarded, errorMsg);
}

void AdsManager::OnInterstitialFinished(bool isRewarded, const std::string& errorMsg)
{
    // An interstitial can earn the reward and then settles a pending rewarded request too.
    // Otherwise the rewarded state is left alone.
    if (isRewarded)
    {
        ModulesLogger::Info(ELogTag::Ads, "Interstitial finished as rewarded");
        _isRewardedSucceed = true;
        _isRewardedShowing = false;
    }
    Finish(EAdFormat::Interstitial, errorMsg);
}

void AdsManager::Finish(EAdFormat format, const std::string& errorMsg)
{
    _errorMsg = errorMsg;
    _isAnyAdShowing = false;
    // Raised last, so that a listener can read the outcome and start the next ad from its handler.
    EvAdFinished.Raise(format, errorMsg);
}

RvIntAdProviderBase& AdsManager::Rewarded() const
{
    // A format that is off is passed on as null, which makes Require throw although the provider
    // exists.
    return Require(_isRewarded ? _adProvider.get() : nullptr, "Rewarded");
}

RvIntAdProviderBase& AdsManager::Interstitial() const
{
    return Require(_isInterstitial ? _adProvider.get() : nullptr, "Interstitial");
}

AudioAdProviderBase& AdsManager::Audio() const
{
    // This provider is created only when its format is on, so the pointer itself serves as the
    // flag.
    return Require(_audioAdProvider.get(), "Audio");
}

OfferWallProviderBase& AdsManager::OfferWall() const
{
    return Require(_offerWallProvider.get(), "OfferWall");
}
}
