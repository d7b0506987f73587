/*
 * Records analytics calls as lines in the report file, where real SDKs would send them. Each
 * method builds its arguments as JSON and passes them to the shared ReportFile under its service's
 * name. Requests that expect an answer get one at once, through their callback, before the method
 * returns.
 */
#include "desktop/services/StandInSdks.h"

#include "desktop/services/Uuid.h"
#include "engine/core/EnumName.h"

#include <nlohmann/json.hpp>

namespace Desktop
{
namespace
{
using Json = nlohmann::ordered_json;

constexpr const char* DTD = "dtd";
constexpr const char* FIREBASE = "firebase";

// Converts whichever type the variant holds, so a number stays a number in the JSON and does not
// become text.
template <typename Variant>
Json ValueJson(const Variant& value)
{
    return std::visit([](auto held) { return Json(held); }, value);
}

template <typename Parameter>
Json EventJson(std::string_view name, std::span<const Parameter> parameters)
{
    // Starts as an object so that an event without parameters shows {} and not null.
    Json values = Json::object();
    // If a name occurs twice, the later value wins.
    for (const Parameter& parameter : parameters)
        values[std::string(parameter.Name)] = ValueJson(parameter.Value);
    // The parameters are nested, so one called "name" or "time" cannot overwrite the line's own
    // fields.
    return {{"name", name}, {"parameters", values}};
}
}

// The first argument, the app key, is left out of the report.
void StandInDtdSdk::Initialize(const std::string&, TamrelModules::EDtdLogLevel logLevel, bool isTrackingEnabled)
{
    _reports.Append(DTD, "init", {{"log_level", Engine::EnumName(logLevel)}, {"tracking", isTrackingEnabled}});
}

void StandInDtdSdk::SetLogLevel(TamrelModules::EDtdLogLevel logLevel)
{
    _reports.Append(DTD, "set_log_level", {{"log_level", Engine::EnumName(logLevel)}});
}

void StandInDtdSdk::RequestUserId(std::function<void(const std::string&)> onUserId)
{
    // Each request makes a new id, so a second request in the same run gets a different answer.
    const std::string userId = NewUuid();
    // Written before the callback runs, so this line comes ahead of any that the callback causes.
    _reports.Append(DTD, "request_user_id", {{"answer", userId}});
    onUserId(userId);
}

void StandInDtdSdk::MarkTester()
{
    _reports.Append(DTD, "mark_tester");
}

void StandInDtdSdk::SetUserProperty(std::string_view name, TamrelModules::AnalyticsValue value)
{
    _reports.Append(DTD, "user_property", {{"name", name}, {"value", ValueJson(value)}});
}

void StandInDtdSdk::CustomEvent(std::string_view name, std::span<const TamrelModules::DtdParameter> parameters)
{
    _reports.Append(DTD, "event", EventJson(name, parameters));
}

void StandInDtdSdk::AdImpression(const std::string& network, double revenue, const std::string& placement,
                                 const std::string& adIdentifier)
{
    _reports.Append(DTD, "ad_impression",
                    {{"network", network}, {"revenue", revenue}, {"placement", placement}, {"ad", adIdentifier}});
}

void StandInDtdSdk::Tutorial(int step)
{
    _reports.Append(DTD, "tutorial", {{"step", step}});
}

// Events are written as they arrive, so there is nothing to flush and only the call itself is
// recorded.
void StandInDtdSdk::SendBufferedEvents()
{
    _reports.Append(DTD, "send_buffered_events");
}

void StandInFirebaseSdk::CheckAndFixDependencies(std::function<void(TamrelModules::EDependencyStatus)> onChecked)
{
    _reports.Append(FIREBASE, "check_dependencies");
    // Reports success without checking anything. The caller's continuation runs inside this call,
    // so it must be ready for that.
    onChecked(TamrelModules::EDependencyStatus::Available);
}

void StandInFirebaseSdk::EnableAnalyticsCollection()
{
    _reports.Append(FIREBASE, "enable_collection");
}

void StandInFirebaseSdk::SetUserProperty(std::string_view name, std::string_view value)
{
    _reports.Append(FIREBASE, "user_property", {{"name", name}, {"value", value}});
}

void StandInFirebaseSdk::LogEvent(std::string_view name, std::span<const TamrelModules::FirebaseParameter> parameters)
{
    _reports.Append(FIREBASE, "event", EventJson(name, parameters));
}
}
