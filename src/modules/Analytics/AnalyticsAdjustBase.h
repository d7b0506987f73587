#pragma once

#include "engine/core/Event.h"
#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"

#include <optional>
#include <string>

namespace TamrelModules::inline Analytics
{
// The attribution back end. No attribution SDK is built in, so its reports go nowhere.
class AnalyticsAdjustBase
{
public:
    virtual ~AnalyticsAdjustBase() = default;

    void Init(const AnalyticsManagerConfig&) {}
    void LogAdPaid(const AdInfoPaid&) {}
    void SendCustomEvent(const std::string&) {}

    const std::optional<std::string>& GetStatus() const { return _status; }

    // The network and the campaign that brought the player.
    Engine::Event<const std::string&, const std::string&> EvAttributionChanged;

protected:
    virtual std::string EventTokenAdPaidFirst() const = 0;
    virtual std::string EventTokenAdPaid() const = 0;

    std::optional<std::string> _status;
};
}
