#pragma once

#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsEventDto.h"

namespace TamrelModules::inline Analytics::inline Providers
{
// One place that analytics go to.
class IAnalyticsProvider
{
public:
    virtual ~IAnalyticsProvider() = default;

    virtual void SetCustomProperty(std::string_view name, AnalyticsValue value) = 0;

    // The record is reused after the call, and must not be rebuilt during it.
    virtual void LogEvent(const AnalyticsEventDto& dto) = 0;

    virtual void LogAdImpression(const AdInfoPaid& adInfo) = 0;
    virtual void LogOnBoardStep(int step, bool isLast) = 0;
    virtual void SendBufferedEvents() = 0;
};
}
