#include "modules/Analytics/Providers/AnalyticsProviderDtd.h"

#include "modules/Analytics/Extensions.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <fmt/core.h>

namespace TamrelModules::inline Analytics::inline Providers
{
namespace
{
void Log(const std::string& msg)
{
    ModulesLogger::Verbose(ELogTag::Analytics, "[DTD] " + msg);
}
}

AnalyticsProviderDtd::AnalyticsProviderDtd(const AnalyticsManagerConfig& config, IDtdSdk& sdk) : _sdk(sdk)
{
    const EDtdLogLevel logLevel = Extensions::ToDtd(config.DtdLogLevel);
    _sdk.Initialize(config.DtdAppKey, logLevel, true);
    if (config.IsTester)
    {
        Log("Set tester");
        _sdk.MarkTester();
    }
    _sdk.SetLogLevel(logLevel);
    _sdk.RequestUserId([userId = _userId](const std::string& answer) { *userId = answer; });
}

void AnalyticsProviderDtd::SetCustomProperty(std::string_view name, AnalyticsValue value)
{
    Log(fmt::format("Set prop: {}, {}", name, ToText(value)));
    _sdk.SetUserProperty(name, value);
}

void AnalyticsProviderDtd::LogEvent(const AnalyticsEventDto& dto)
{
    std::vector<DtdParameter> parameters;
    for (std::size_t i = 0; i < dto.ParamsCount(); ++i)
        parameters.push_back({dto.ParamsNames[i], dto.ParamValue(i)});

    if (!parameters.empty())
        Log("Send event: " + dto.Name());
    _sdk.CustomEvent(dto.Name(), parameters);
}

void AnalyticsProviderDtd::LogAdImpression(const AdInfoPaid& adInfo)
{
    _sdk.AdImpression(adInfo.Network, adInfo.Revenue, adInfo.Placement, adInfo.AdIdentifier);
}

void AnalyticsProviderDtd::LogOnBoardStep(int step, bool isLast)
{
    Log(fmt::format("Send onBoard: {}", step));
    if (step == 0)
        _sdk.Tutorial(IDtdSdk::TUTORIAL_STARTED);
    else
        _sdk.Tutorial(isLast ? IDtdSdk::TUTORIAL_FINISHED : step);
}

void AnalyticsProviderDtd::SendBufferedEvents()
{
    Log("Force Send Buffered Events");
    _sdk.SendBufferedEvents();
}
}
