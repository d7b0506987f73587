#include "modules/Analytics/AnalyticsManagerBase.h"

#include "modules/Analytics/AnalyticsAdjustBase.h"
#include "modules/Analytics/Extensions.h"
#include "modules/Analytics/Firebase/Game/AnalyticsProviderFirebaseGame.h"
#include "modules/Analytics/Firebase/Marketing/AnalyticsFirebaseMarketingBase.h"
#include "modules/Analytics/Providers/AnalyticsProviderDtd.h"
#include "modules/Analytics/Providers/AnalyticsProviderDummy.h"
#include "modules/Common/Logs/ModulesLogger.h"

namespace TamrelModules::inline Analytics
{
namespace
{
constexpr std::size_t SHORT_MESSAGE_LENGTH = 100;

// Counts characters and not bytes, so that the cut never falls inside one.
std::string_view FirstCharacters(std::string_view text, std::size_t count)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const bool isContinuation = (text[i] & 0xC0) == 0x80;
        if (!isContinuation && count-- == 0)
            return text.substr(0, i);
    }
    return text;
}

void ReportAttribution(IAnalyticsProvider& provider, const std::string& network, const std::string& campaign)
{
    ModulesLogger::Info(ELogTag::Analytics, "adjust network: " + network + ", campaign: " + campaign);
    provider.SetCustomProperty("adjust_network", network);
    provider.SetCustomProperty("adjust_campaign", campaign);
}
}

AnalyticsManagerBase::AnalyticsManagerBase(AnalyticsEnvironment environment)
    : _environment(std::move(environment)), _firebaseInitializer(_environment.FirebaseSdk, _environment.Scheduler)
{
}

void AnalyticsManagerBase::Init(const AnalyticsManagerConfig& config)
{
    if ((config.IsAdjustOn && !config.Adjust) || (config.IsFirebaseMarketingOn && !config.FirebaseMarketing))
        throw std::invalid_argument("an analytics back end is on, but its object is missing");

    _config = config;
    InitProviders();
    if (_config.IsAdjustOn)
        InitAdjust();
    if (_config.IsFirebaseMarketingOn)
        InitFirebaseMarketing();
}

void AnalyticsManagerBase::SetCustomProperty(std::string_view name, AnalyticsValue value)
{
    for (const auto& provider : _providers)
        provider->SetCustomProperty(name, value);
}

void AnalyticsManagerBase::SendBufferedEvents()
{
    for (const auto& provider : _providers)
        provider->SendBufferedEvents();
    CreatedEventsCount = 0;
}

void AnalyticsManagerBase::LogOnBoarding(int step, bool isLast)
{
    for (const auto& provider : _providers)
        provider->LogOnBoardStep(step, isLast);
}

void AnalyticsManagerBase::LogWarning(std::string_view tag, std::string_view msg)
{
    LogProblem(_dtoWarning, EventNameWarning(), tag, msg);
}

void AnalyticsManagerBase::LogError(std::string_view tag, std::string_view msg)
{
    LogProblem(_dtoError, EventNameError(), tag, msg);
}

void AnalyticsManagerBase::LogAdPaid(const AdInfoPaid& adInfo)
{
    auto* dtd = Extensions::Get<AnalyticsProviderDtd>(_providers);
    if (dtd && adInfo.Platform != AdInfoPaid::EPlatform::Max)
        dtd->LogAdImpression(adInfo);
    if (auto* firebase = Extensions::Get<AnalyticsProviderFirebaseGame>(_providers))
        firebase->LogAdImpression(adInfo);
    if (_firebaseMarketing)
        _firebaseMarketing->LogAdPaid(adInfo);
    ++CreatedEventsCount;
}

void AnalyticsManagerBase::SendCustomFirebaseEvent(const std::string& eventName)
{
    if (_firebaseMarketing)
        _firebaseMarketing->SendCustomEvent(eventName);
}

std::optional<std::string> AnalyticsManagerBase::GetDtdUserId() const
{
    const auto* dtd = Extensions::Get<AnalyticsProviderDtd>(_providers);
    return dtd ? dtd->UserId() : std::nullopt;
}

std::optional<std::string> AnalyticsManagerBase::GetAdjustStatus() const
{
    return _adjust ? _adjust->GetStatus() : std::nullopt;
}

void AnalyticsManagerBase::SendDtoToProviders()
{
    Send(_dto);
    ++CreatedEventsCount;
}

void AnalyticsManagerBase::InitProviders()
{
    if (_config.IsDtdOn)
        _providers.push_back(std::make_unique<AnalyticsProviderDtd>(_config, _environment.DtdSdk));
    if (_config.IsFirebaseGameEventsOn)
        _providers.push_back(
            std::make_unique<AnalyticsProviderFirebaseGame>(_config, _environment, _firebaseInitializer));
    if (_config.IsDummyOn)
    {
        ModulesLogger::Dummy(ELogTag::Analytics, "Dummy initialized");
        _providers.push_back(std::make_unique<AnalyticsProviderDummy>());
    }
}

void AnalyticsManagerBase::InitAdjust()
{
    ModulesLogger::Verbose(ELogTag::Analytics, "Initialize Adjust");
    _adjust = _config.Adjust;
    auto* firebase = Extensions::Get<AnalyticsProviderFirebaseGame>(_providers);
    if (!firebase)
        return;

    _attribution =
        _adjust->EvAttributionChanged.Subscribe([firebase](const std::string& network, const std::string& campaign) {
            ReportAttribution(*firebase, network, campaign.empty() ? "none" : campaign);
        });
}

void AnalyticsManagerBase::InitFirebaseMarketing()
{
    ModulesLogger::Verbose(ELogTag::Analytics, "Initialize Firebase");
    _firebaseMarketing = _config.FirebaseMarketing;
    _firebaseMarketing->Init(_config, _firebaseInitializer);
}

void AnalyticsManagerBase::LogProblem(AnalyticsEventDto& dto, std::string_view name, std::string_view tag,
                                      std::string_view msg)
{
    dto.StartNew(name);
    dto.AddParam("tag", tag);
    dto.AddParam("msg2", msg);
    dto.AddParam("msg2_short", FirstCharacters(msg, SHORT_MESSAGE_LENGTH));
    Send(dto);
}

void AnalyticsManagerBase::Send(const AnalyticsEventDto& dto)
{
    for (const auto& provider : _providers)
        provider->LogEvent(dto);
}
}
