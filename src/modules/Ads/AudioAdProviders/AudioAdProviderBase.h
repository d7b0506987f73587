/*
 * Adds to the shared payment and start events the controls through which AdsManager runs audio ads
 * from any source.
 */
#pragma once

#include "modules/Ads/AdProviderBase.h"

namespace TamrelModules::inline Ads::inline AudioAdProviders
{
// A source of audio ads.
class AudioAdProviderBase : public InstantAdProviderBase
{
public:
    virtual bool TryPlayAudioAd() = 0;
    virtual bool IsAudioAdReady() = 0;
    virtual void SetIsPaused(bool isPaused) = 0;
    virtual void CloseAd() = 0;
};
}
