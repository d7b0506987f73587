/*
 * Gives providers their shared way to report a payment or a started ad: the helper logs first and
 * raises the event second, so the entry is written even if raising throws. Simulated ads log
 * through a function of their own, which marks the text.
 */
#include "modules/Ads/AdProviderBase.h"

#include "engine/core/EnumName.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <fmt/core.h>

namespace TamrelModules::inline Ads
{
void AdProviderBase::InvokeEvPaid(const AdInfoPaid& infoPaid) const
{
    ModulesLogger::Info(ELogTag::Ads,
                        fmt::format("EvPaid: Network: {}, Placement: {}, Revenue: {}, Ads id: {}", infoPaid.Network,
                                    infoPaid.Placement, infoPaid.Revenue, infoPaid.AdIdentifier));
    EvPaid.Raise(infoPaid);
}

void InstantAdProviderBase::InvokeEvAdStarted(EAdFormat format) const
{
    ModulesLogger::Info(ELogTag::Ads, "Ad started event, format: " + Engine::EnumName(format));
    EvAdStarted.Raise(format);
}

void LogSimulatedAd(const std::string& msg)
{
    ModulesLogger::Dummy(ELogTag::Ads, "[Dummy] " + msg);
}
}
