#pragma once

#include "engine/core/Event.h"
#include "modules/Analytics/AnalyticsEnvironment.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Firebase/FirebaseInitializer.h"
#include "modules/Analytics/Providers/IAnalyticsProvider.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TamrelModules::inline Analytics
{
// Hands events and user properties to every back end that is on. A game's subclass names and builds the events.
class AnalyticsManagerBase
{
public:
    explicit AnalyticsManagerBase(AnalyticsEnvironment environment);
    virtual ~AnalyticsManagerBase() = default;

    void Init(const AnalyticsManagerConfig& config);

    void SetCustomProperty(std::string_view name, AnalyticsValue value);
    void SendBufferedEvents();
    void LogOnBoarding(int step, bool isLast);
    void LogWarning(std::string_view tag, std::string_view msg);
    void LogError(std::string_view tag, std::string_view msg);
    void LogAdPaid(const AdInfoPaid& adInfo);
    void SendCustomFirebaseEvent(const std::string& eventName);

    std::optional<std::string> GetDtdUserId() const;
    std::optional<std::string> GetAdjustStatus() const;

    // Since the last SendBufferedEvents.
    int CreatedEventsCount = 0;

protected:
    virtual std::string_view EventNameWarning() const = 0;
    virtual std::string_view EventNameError() const = 0;

    void SendDtoToProviders();

    AnalyticsEventDto _dto;

private:
    void InitProviders();
    void InitAdjust();
    void InitFirebaseMarketing();
    void LogProblem(AnalyticsEventDto& dto, std::string_view name, std::string_view tag, std::string_view msg);
    void Send(const AnalyticsEventDto& dto);

    AnalyticsEnvironment _environment;
    FirebaseInitializer _firebaseInitializer;
    AnalyticsManagerConfig _config;
    std::vector<std::unique_ptr<IAnalyticsProvider>> _providers;
    AnalyticsAdjustBase* _adjust = nullptr;
    AnalyticsFirebaseMarketingBase* _firebaseMarketing = nullptr;
    AnalyticsEventDto _dtoWarning;
    AnalyticsEventDto _dtoError;
    Engine::Subscription _attribution;
};
}
