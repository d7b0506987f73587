/*
 * Turns calls about launches, updates, progress and the like into named events with key and value
 * parameters. The Log methods pass their lists to LogEvent, the two version updates by way of
 * LogUpdate. LogEvent fills the shared _dto and sends it to the providers. Actions and first steps
 * get their text from tables indexed by the enumeration's value, so a table and its enumeration
 * have to change together.
 */
#include "Game/Globals/Analytics/AnalyticsManager.h"

#include <array>
#include <stdexcept>

namespace Game::inline Globals::inline Analytics
{
namespace
{
constexpr const char* UNKNOWN = "unknown";

// Both in the order of their enumerations.
constexpr std::array ACTION_NAMES{"firstlaunch", "launch", "pause", "resume"};
constexpr std::array STEP_NAMES{"wash_tap",     "wash_completed", "order_accept",  "order_repaired", "van_sent",
                                "stand_lvl_up", "stand_star_up",  "upgrade_purch", "needs_choice",   "offer_applied"};
}

void AnalyticsManager::SetVersionAndAbMode(std::string_view version, std::string_view abMode)
{
    _dto.AddParam("event_game_ver", version);
    _dto.AddParam("event_balance_ver", abMode);
    _dto.MakeCurrParamsPersistent();
}

void AnalyticsManager::LogGameAction(EGameAction action)
{
    // A negative value becomes a huge index in this cast, so the one upper check below covers both
    // ends. An action without a name is still logged, as "unknown".
    const auto index = static_cast<std::size_t>(action);
    LogEvent("game", {{"action", index < ACTION_NAMES.size() ? ACTION_NAMES[index] : UNKNOWN}});
}

void AnalyticsManager::LogGameUpdate(const std::optional<std::string>& prevVersion, std::string_view newVersion)
{
    LogUpdate("game_version_update", prevVersion, newVersion);
}

void AnalyticsManager::LogGameBalanceUpdate(const std::optional<std::string>& prevVersion, std::string_view newVersion)
{
    LogUpdate("game_balance_update", prevVersion, newVersion);
}

void AnalyticsManager::LogSavesLost(std::string_view reason)
{
    LogEvent("saves_lost", {{"reason", reason}});
}

void AnalyticsManager::LogTimePassed(int minsInGameFromInstall, int minsInRealFromInstall)
{
    LogEvent("time_passed", {{"min", minsInGameFromInstall}, {"real_min", minsInRealFromInstall}});
}

void AnalyticsManager::LogAreaChanged(int newArea, int minsOnArea)
{
    LogEvent("area_changed", {{"new_area", newArea}, {"mins_on_area", minsOnArea}});
}

void AnalyticsManager::LogAreaProgress(int area, int progress, int minsInGameFromInstall)
{
    LogEvent("area_progress", {{"area", area}, {"progress", progress}, {"mins", minsInGameFromInstall}});
}

void AnalyticsManager::LogFirstStep(EGameStatsFirstStep step)
{
    LogEvent("first_steps", {{"step", ToName(step)}});
}

void AnalyticsManager::LogGdprStatus(std::string_view status)
{
    LogEvent("gdpr", {{"status", status}});
}

std::string_view AnalyticsManager::ToName(EGameStatsFirstStep step)
{
    const auto index = static_cast<std::size_t>(step);
    // Stricter than LogGameAction: a step without a name throws. LogFirstStep calls this while it
    // builds its arguments, so the throw comes before LogEvent has touched _dto.
    if (index >= STEP_NAMES.size())
        throw std::out_of_range("step");
    return STEP_NAMES[index];
}

void AnalyticsManager::LogUpdate(std::string_view name, const std::optional<std::string>& prevVersion,
                                 std::string_view newVersion)
{
    // Only a missing previous version becomes "unknown"; an empty string is passed on as it is.
    // The temporary string from value_or lives until LogEvent has returned.
    LogEvent(name, {{"previous_version", prevVersion.value_or(UNKNOWN)}, {"updated_version", newVersion}});
}

void AnalyticsManager::LogEvent(std::string_view name, std::initializer_list<Parameter> parameters)
{
    _dto.StartNew(name);
    for (const auto& [key, value] : parameters)
        _dto.AddParam(key, value);
    SendDtoToProviders();
}
}
