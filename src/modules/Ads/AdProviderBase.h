#pragma once

#include "engine/core/Event.h"
#include "modules/Ads/AdInfoPaid.h"

namespace TamrelModules::inline Ads
{
// What the providers of every format share.
class AdProviderBase
{
public:
    virtual ~AdProviderBase() = default;

    virtual void Init() = 0;

    Engine::Event<const AdInfoPaid&> EvPaid;

protected:
    void InvokeEvPaid(const AdInfoPaid& infoPaid) const;
};

// A provider whose ads start the moment they are asked for: audio ads and the offer wall.
class InstantAdProviderBase : public AdProviderBase
{
public:
    Engine::Event<EAdFormat> EvAdStarted;

protected:
    void InvokeEvAdStarted(EAdFormat format) const;
};

// The only output of a simulated provider.
void LogSimulatedAd(const std::string& msg);
}
