#pragma once

#include "modules/Analytics/AnalyticsEnvironment.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"

namespace TamrelModules::inline Analytics::inline Firebase::inline Product
{
// Sets the user properties that tell of the install and of updates.
class AutoDataSender
{
public:
    static constexpr const char* PP_HAS_CACHE = "tamrel_analytics_has_cache";
    static constexpr const char* PP_GAME_VERSION = "tamrel_analytics_game_version";

    explicit AutoDataSender(const AnalyticsEnvironment& environment) : _environment(environment) {}

    void Send(const AnalyticsManagerConfig& config) const;

private:
    void SendFirstInstall(const std::string& now) const;
    void SendVersion(const std::string& now) const;
    bool IsFirstInstall() const;

    const AnalyticsEnvironment& _environment;
};
}
