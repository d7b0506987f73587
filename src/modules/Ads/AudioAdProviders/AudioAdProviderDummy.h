/*
 * Stands in for a real source of audio ads: requests succeed at once and leave only log entries
 * and a start event. It keeps no state, so pausing or closing does not affect later calls.
 */
#pragma once

#include "modules/Ads/AudioAdProviders/AudioAdProviderBase.h"

namespace TamrelModules::inline Ads::inline AudioAdProviders
{
// Simulated audio ads, which are always ready.
class AudioAdProviderDummy final : public AudioAdProviderBase
{
public:
    void Init() override { LogSimulatedAd("Audio ad is initialized"); }

    bool TryPlayAudioAd() override
    {
        InvokeEvAdStarted(EAdFormat::Audio);
        LogSimulatedAd("Audio ad is shown");
        return true;
    }

    bool IsAudioAdReady() override
    {
        LogSimulatedAd("Audio ad Ready");
        return true;
    }

    void SetIsPaused(bool isPaused) override
    {
        LogSimulatedAd(std::string("Audio ad is paused: ") + (isPaused ? "True" : "False"));
    }

    // May be called with no ad playing, as AdsManager does before ads of other formats.
    void CloseAd() override { LogSimulatedAd("Audio ad canceled"); }
};
}
