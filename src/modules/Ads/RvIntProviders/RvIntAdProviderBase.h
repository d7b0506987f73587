#pragma once

#include "modules/Ads/AdProviderBase.h"

namespace TamrelModules::inline Ads::inline RvIntProviders
{
// A source of rewarded and interstitial ads.
class RvIntAdProviderBase : public AdProviderBase
{
public:
    virtual bool TryStartShowRewarded() = 0;
    virtual bool TryStopShowRewarded() = 0;
    virtual bool TryShowInterstitialIfLoaded() = 0;
    virtual bool TryStartShowInterstitial() = 0;

    // Whether the reward was earned, and the error's text.
    Engine::Event<bool, const std::string&> EvRewardedFinished;
    Engine::Event<bool, const std::string&> EvInterstitialFinished;

    Engine::Event<EAdFormat> EvAdBeforeStart;

protected:
    void InvokeEvAdBeforeStart(EAdFormat format) const;
    void InvokeEvRewardedAdFinished(bool isSucceed, const std::string& errorMsg) const;
    virtual void InvokeEvInterstitialFinished(bool isRewarded, const std::string& errorMsg);
};
}
