#pragma once

#include "modules/Analytics/AnalyticsEnvironment.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Firebase/FirebaseConnection.h"
#include "modules/Analytics/Providers/IAnalyticsProvider.h"

namespace TamrelModules::inline Analytics::inline Firebase::inline Game
{
// Reports the game's events to the Firebase service.
class AnalyticsProviderFirebaseGame final : public IAnalyticsProvider
{
public:
    AnalyticsProviderFirebaseGame(const AnalyticsManagerConfig& config, const AnalyticsEnvironment& environment,
                                  FirebaseInitializer& initializer);

    void SetCustomProperty(std::string_view name, AnalyticsValue value) override;
    void LogEvent(const AnalyticsEventDto& dto) override;
    void LogAdImpression(const AdInfoPaid& adInfo) override;
    void LogOnBoardStep(int step, bool isLast) override;
    void SendBufferedEvents() override {}

private:
    void TrySendEvent();

    EventDataFirebase _eventData;
    FirebaseConnection _connection;
};
}
