#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <variant>

namespace TamrelModules::inline Analytics::inline Sdks
{
enum class EDependencyStatus
{
    Available,
    Unavailable,
};
BOOST_DESCRIBE_ENUM(EDependencyStatus, Available, Unavailable)

// One parameter of an event. Its texts last only for the call.
struct FirebaseParameter
{
    std::string_view Name;
    std::variant<double, std::int64_t, std::string_view> Value;
};

// The SDK of the Firebase analytics service.
class IFirebaseSdk
{
public:
    virtual ~IFirebaseSdk() = default;

    // The answer may come on any thread.
    virtual void CheckAndFixDependencies(std::function<void(EDependencyStatus)> onChecked) = 0;
    virtual void EnableAnalyticsCollection() = 0;

    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::span<const FirebaseParameter> parameters) = 0;
};
}
