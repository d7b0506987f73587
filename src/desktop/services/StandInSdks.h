#pragma once

#include "desktop/services/ReportFile.h"
#include "modules/Analytics/Sdks/IDtdSdk.h"
#include "modules/Analytics/Sdks/IFirebaseSdk.h"
#include "modules/Analytics/Sdks/ISocialSdk.h"

// The services' SDKs do not exist on the desktop. These write each call to the report file and send nothing.
namespace Desktop
{
// Stands in for the devtodev SDK. The user id is a new one at each start.
class StandInDtdSdk final : public TamrelModules::IDtdSdk
{
public:
    explicit StandInDtdSdk(const ReportFile& reports) : _reports(reports) {}

    void Initialize(const std::string& appKey, TamrelModules::EDtdLogLevel logLevel, bool isTrackingEnabled) override;
    void SetLogLevel(TamrelModules::EDtdLogLevel logLevel) override;
    void RequestUserId(std::function<void(const std::string&)> onUserId) override;
    void MarkTester() override;
    void SetUserProperty(std::string_view name, TamrelModules::AnalyticsValue value) override;
    void CustomEvent(std::string_view name, std::span<const TamrelModules::DtdParameter> parameters) override;
    void AdImpression(const std::string& network, double revenue, const std::string& placement,
                      const std::string& adIdentifier) override;
    void Tutorial(int step) override;
    void SendBufferedEvents() override;

private:
    const ReportFile& _reports;
};

// Stands in for the Firebase SDK, with all its dependencies met.
class StandInFirebaseSdk final : public TamrelModules::IFirebaseSdk
{
public:
    explicit StandInFirebaseSdk(const ReportFile& reports) : _reports(reports) {}

    void CheckAndFixDependencies(std::function<void(TamrelModules::EDependencyStatus)> onChecked) override;
    void EnableAnalyticsCollection() override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, std::span<const TamrelModules::FirebaseParameter> parameters) override;

private:
    const ReportFile& _reports;
};

// Stands in for the social SDK.
class StandInSocialSdk final : public TamrelModules::ISocialSdk
{
public:
    explicit StandInSocialSdk(const ReportFile& reports) : _reports(reports) {}

    void Init() override { _reports.Append("social", "init"); }

private:
    const ReportFile& _reports;
};
}
