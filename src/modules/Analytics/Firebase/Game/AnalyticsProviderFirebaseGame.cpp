#include "modules/Analytics/Firebase/Game/AnalyticsProviderFirebaseGame.h"

#include "modules/Analytics/Firebase/Product/AutoDataSender.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <fmt/core.h>

namespace TamrelModules::inline Analytics::inline Firebase::inline Game
{
AnalyticsProviderFirebaseGame::AnalyticsProviderFirebaseGame(const AnalyticsManagerConfig& config,
                                                             const AnalyticsEnvironment& environment,
                                                             FirebaseInitializer& initializer)
{
    if (config.IsTester)
        ModulesLogger::Info(ELogTag::Analytics, "[Firebase Game] Set tester");
    AutoDataSender(environment).Send(config);
    _connection.Open(initializer, "[Firebase Game] Initialized");
}

void AnalyticsProviderFirebaseGame::SetCustomProperty(std::string_view name, AnalyticsValue value)
{
    const std::string text = ToText(value);
    ModulesLogger::Verbose(ELogTag::Analytics, fmt::format("[Firebase Game] Prop has been {}: {}, {}",
                                                           _connection.IsInitialized() ? "set" : "cached", name, text));

    const bool* flag = std::get_if<bool>(&value);
    _connection.SetProperty(name, flag ? ToFirebaseText(*flag) : text);
}

void AnalyticsProviderFirebaseGame::LogEvent(const AnalyticsEventDto& dto)
{
    _eventData.StartNew(dto.Name());
    for (std::size_t i = 0; i < dto.ParamsCount(); ++i)
        std::visit([&](auto value) { _eventData.AddParam(dto.ParamsNames[i], value); }, dto.ParamValue(i));
    TrySendEvent();
}

void AnalyticsProviderFirebaseGame::LogAdImpression(const AdInfoPaid& adInfo)
{
    _eventData.StartNew("ad_paid");
    _eventData.AddParam("network", adInfo.Network);
    _eventData.AddParam("id", adInfo.AdIdentifier);
    _eventData.AddParam("placement", adInfo.Placement);
    _eventData.AddParam("usd_revenue", adInfo.Revenue);
    TrySendEvent();
}

void AnalyticsProviderFirebaseGame::LogOnBoardStep(int step, bool)
{
    _eventData.StartNew("on_board");
    _eventData.AddParam("step", step);
    TrySendEvent();
}

void AnalyticsProviderFirebaseGame::TrySendEvent()
{
    ModulesLogger::Verbose(
        ELogTag::Analytics,
        fmt::format("[Firebase Game] {} event: {}", _connection.IsInitialized() ? "Send" : "Cache", _eventData.Name()));
    _connection.Report(_eventData);
}
}
