#include "modules/Analytics/Providers/AnalyticsProviderDummy.h"

#include "modules/Common/Logs/ModulesLogger.h"

#include <fmt/core.h>

namespace TamrelModules::inline Analytics::inline Providers
{
namespace
{
void Log(const std::string& msg)
{
    ModulesLogger::Dummy(ELogTag::Analytics, "[Dummy] " + msg);
}
}

void AnalyticsProviderDummy::SetCustomProperty(std::string_view name, AnalyticsValue value)
{
    Log(fmt::format("Prop {}:{}", name, ToText(value)));
}

void AnalyticsProviderDummy::LogEvent(const AnalyticsEventDto& dto)
{
    std::string text = "Event " + dto.Name();
    for (std::size_t i = 0; i < dto.ParamsCount(); ++i)
        text += fmt::format("\n{}: {}", dto.ParamsNames[i], ToText(dto.ParamValue(i)));
    Log(text);
}

void AnalyticsProviderDummy::LogAdImpression(const AdInfoPaid& adInfo)
{
    Log("Log Ad Impression: " + adInfo.ToString());
}

void AnalyticsProviderDummy::LogOnBoardStep(int step, bool isLast)
{
    Log(isLast ? "on_board_ended" : fmt::format("on_board_step {}", step));
}
}
