#include "modules/Analytics/Firebase/Product/AutoDataSender.h"

#include "engine/platform/IDevice.h"
#include "engine/storage/Preferences.h"
#include "modules/Analytics/Sdks/IFirebaseSdk.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <fmt/chrono.h>

#include <optional>

namespace TamrelModules::inline Analytics::inline Firebase::inline Product
{
namespace
{
void Log(const std::string& msg)
{
    ModulesLogger::Verbose(ELogTag::Analytics, msg);
}

std::string UtcText(std::chrono::system_clock::time_point time)
{
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(time));
}

std::optional<Engine::PackageTimes> ReadPackageTimes(const Engine::IDevice& device)
{
    try
    {
        if (device.Platform() == Engine::EPlatform::Android)
            return device.GetPackageTimes();
        ModulesLogger::Error(ELogTag::Analytics, "OS is no Android, return default values");
    }
    catch (const std::exception& error)
    {
        ModulesLogger::Error(ELogTag::Analytics, error.what());
    }
    return std::nullopt;
}
}

void AutoDataSender::Send(const AnalyticsManagerConfig& config) const
{
    Engine::Preferences& preferences = _environment.Preferences;
    const std::string now = UtcText(_environment.Device.Now());
    if (config.IsTester)
        _environment.FirebaseSdk.SetUserProperty("is_tester", "true");

    if (!preferences.HasKey(PP_HAS_CACHE))
    {
        const bool isFirstInstall = IsFirstInstall();
        preferences.SetInt(PP_HAS_CACHE, 1);
        if (isFirstInstall)
            return SendFirstInstall(now);

        Log("not first install");
        _environment.FirebaseSdk.SetUserProperty("last_install_date", now);
    }

    if (preferences.HasKey(PP_GAME_VERSION) && preferences.GetString(PP_GAME_VERSION) == _environment.AppVersion)
        return;

    Log("update game version");
    SendVersion(now);
}

void AutoDataSender::SendFirstInstall(const std::string& now) const
{
    Log("first install");
    _environment.FirebaseSdk.SetUserProperty("first_install_date", now);
    _environment.FirebaseSdk.SetUserProperty("last_install_date", now);
    _environment.FirebaseSdk.SetUserProperty("first_game_version", _environment.AppVersion);
    SendVersion(now);
}

void AutoDataSender::SendVersion(const std::string& now) const
{
    _environment.Preferences.SetString(PP_GAME_VERSION, _environment.AppVersion);
    _environment.FirebaseSdk.SetUserProperty("current_game_version", _environment.AppVersion);
    _environment.FirebaseSdk.SetUserProperty("last_update_date", now);
}

bool AutoDataSender::IsFirstInstall() const
{
    const auto times = ReadPackageTimes(_environment.Device);
    if (!times)
        return false;

    Log("installed: " + UtcText(times->FirstInstall));
    Log("updated: " + UtcText(times->LastUpdate));
    return times->FirstInstall == times->LastUpdate;
}
}
