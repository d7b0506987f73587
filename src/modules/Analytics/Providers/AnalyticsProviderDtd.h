#pragma once

#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Providers/IAnalyticsProvider.h"
#include "modules/Analytics/Sdks/IDtdSdk.h"

#include <memory>
#include <optional>

namespace TamrelModules::inline Analytics::inline Providers
{
// Reports to the devtodev service.
class AnalyticsProviderDtd final : public IAnalyticsProvider
{
public:
    AnalyticsProviderDtd(const AnalyticsManagerConfig& config, IDtdSdk& sdk);

    // Absent until the service has answered.
    const std::optional<std::string>& UserId() const { return *_userId; }

    void SetCustomProperty(std::string_view name, AnalyticsValue value) override;
    void LogEvent(const AnalyticsEventDto& dto) override;
    void LogAdImpression(const AdInfoPaid& adInfo) override;
    void LogOnBoardStep(int step, bool isLast) override;
    void SendBufferedEvents() override;

private:
    IDtdSdk& _sdk;

    // Shared with the SDK's callback, which may come after the provider has gone.
    std::shared_ptr<std::optional<std::string>> _userId = std::make_shared<std::optional<std::string>>();
};
}
