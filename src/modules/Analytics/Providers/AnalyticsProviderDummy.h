#pragma once

#include "modules/Analytics/Providers/IAnalyticsProvider.h"

namespace TamrelModules::inline Analytics::inline Providers
{
// Writes to the log what the other providers would send.
class AnalyticsProviderDummy final : public IAnalyticsProvider
{
public:
    void SetCustomProperty(std::string_view name, AnalyticsValue value) override;
    void LogEvent(const AnalyticsEventDto& dto) override;
    void LogAdImpression(const AdInfoPaid& adInfo) override;
    void LogOnBoardStep(int step, bool isLast) override;
    void SendBufferedEvents() override {}
};
}
