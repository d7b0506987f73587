#pragma once

#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Firebase/FirebaseConnection.h"

namespace Engine
{
class Preferences;
}

namespace TamrelModules::inline Analytics::inline Firebase::inline Marketing
{
// Reports paid ads to the Firebase service for marketing. A game's subclass names the events.
class AnalyticsFirebaseMarketingBase
{
public:
    static constexpr const char* PP_AD_IMPRESSION_COUNT = "tamrel_modules_firebase_ad_impression_count";

    explicit AnalyticsFirebaseMarketingBase(Engine::Preferences& preferences) : _preferences(preferences) {}
    virtual ~AnalyticsFirebaseMarketingBase() = default;

    // A tester's events are only logged.
    void Init(const AnalyticsManagerConfig& config, FirebaseInitializer& initializer);

    void LogAdPaid(const AdInfoPaid& adInfo);
    void SendCustomEvent(const std::string& eventName);

protected:
    virtual std::string EventAdPaidFirst() const = 0;
    virtual std::string EventAdPaid() const = 0;
    virtual std::string EventAdImpressionCount() const = 0;

private:
    void ReportAdPaid(const std::string& eventName, const AdInfoPaid& adInfo);
    void CountImpression();
    void ReportEvent();

    Engine::Preferences& _preferences;
    bool _isSendDuplicates = false;
    bool _isTester = false;
    EventDataFirebase _eventData;
    FirebaseConnection _connection;
};
}
