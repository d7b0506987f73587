#include "modules/Analytics/Firebase/Marketing/AnalyticsFirebaseMarketingBase.h"

#include "engine/storage/Preferences.h"
#include "modules/Common/Logs/ModulesLogger.h"

namespace TamrelModules::inline Analytics::inline Firebase::inline Marketing
{
namespace
{
void Log(const std::string& msg)
{
    ModulesLogger::Verbose(ELogTag::Analytics, "[Firebase Marketing]  " + msg);
}
}

void AnalyticsFirebaseMarketingBase::Init(const AnalyticsManagerConfig& config, FirebaseInitializer& initializer)
{
    _isTester = config.IsTester;
    _isSendDuplicates = config.IsFirebaseSendDuplicates;
    if (_isTester)
        return Log("[Tester] SDK initialized");

    Log("Initializing Firebase SDK");
    _connection.Open(initializer, "[Firebase Marketing] Initialized");
}

void AnalyticsFirebaseMarketingBase::LogAdPaid(const AdInfoPaid& adInfo)
{
    Log("Log ad paid: " + adInfo.ToString());
    ReportAdPaid(EventAdPaid(), adInfo);
    if (_isSendDuplicates)
        ReportAdPaid(EventAdPaid() + "_1", adInfo);
    CountImpression();
}

void AnalyticsFirebaseMarketingBase::SendCustomEvent(const std::string& eventName)
{
    _eventData.StartNew(eventName);
    ReportEvent();
}

void AnalyticsFirebaseMarketingBase::ReportAdPaid(const std::string& eventName, const AdInfoPaid& adInfo)
{
    _eventData.StartNew(eventName);
    _eventData.AddParam("ad_platform", adInfo.GetPlatformName());
    _eventData.AddParam("ad_source", adInfo.Network);
    _eventData.AddParam("ad_unit_name", adInfo.AdIdentifier);
    _eventData.AddParam("ad_format", adInfo.GetFormatName());
    _eventData.AddParam("placement", adInfo.Placement);
    _eventData.AddParam("value", adInfo.Revenue);
    _eventData.AddParam("currency", "USD");
    ReportEvent();
}

void AnalyticsFirebaseMarketingBase::CountImpression()
{
    const int count = _preferences.GetInt(PP_AD_IMPRESSION_COUNT) + 1;
    _preferences.SetInt(PP_AD_IMPRESSION_COUNT, count);
    if (count == 1)
        SendCustomEvent(EventAdPaidFirst());
    else if (count == 10 || count == 20)
        SendCustomEvent(EventAdImpressionCount() + "_count" + std::to_string(count));
}

void AnalyticsFirebaseMarketingBase::ReportEvent()
{
    if (_isTester)
        return Log("[Tester] Report event: " + _eventData.Name());

    Log((_connection.IsInitialized() ? "Event has been sent: " : "Event has been cached: ") + _eventData.Name());
    _connection.Report(_eventData);
}
}
