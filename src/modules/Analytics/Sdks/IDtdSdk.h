#pragma once

#include "modules/Analytics/AnalyticsValue.h"

#include <boost/describe/enum.hpp>

#include <functional>
#include <span>
#include <string>

namespace TamrelModules::inline Analytics::inline Sdks
{
enum class EDtdLogLevel
{
    Error = 2,
    Warning = 3,
    Info = 4,
    Debug = 5,
};
BOOST_DESCRIBE_ENUM(EDtdLogLevel, Error, Warning, Info, Debug)

// One parameter of a custom event. Its texts last only for the call.
struct DtdParameter
{
    std::string_view Name;
    AnalyticsValue Value;
};

// The SDK of the devtodev analytics service.
class IDtdSdk
{
public:
    static constexpr int TUTORIAL_STARTED = -1;
    static constexpr int TUTORIAL_FINISHED = -2;

    virtual ~IDtdSdk() = default;

    // The key must not reach any log.
    virtual void Initialize(const std::string& appKey, EDtdLogLevel logLevel, bool isTrackingEnabled) = 0;
    virtual void SetLogLevel(EDtdLogLevel logLevel) = 0;

    // The answer comes on the frame loop: at once, later or never.
    virtual void RequestUserId(std::function<void(const std::string&)> onUserId) = 0;

    virtual void MarkTester() = 0;
    virtual void SetUserProperty(std::string_view name, AnalyticsValue value) = 0;

    virtual void CustomEvent(std::string_view name, std::span<const DtdParameter> parameters) = 0;
    virtual void AdImpression(const std::string& network, double revenue, const std::string& placement,
                              const std::string& adIdentifier) = 0;
    virtual void Tutorial(int step) = 0;
    virtual void SendBufferedEvents() = 0;
};
}
