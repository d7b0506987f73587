/*
 * Gives the game one method for each kind of event, so that callers pass plain values and the
 * event names and parameter keys stay in one class. The Log methods end in LogEvent, which builds
 * and sends an event. SetSavesLost, SetTimePassed and SetGdprStatus set a custom property through
 * the base class and do not go through LogEvent, so neither kind of call stands in for the other.
 */
#pragma once

#include "Game/Models/EGameStatsFirstStep.h"
#include "modules/Analytics/AnalyticsManagerBase.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace Game::inline Globals::inline Analytics
{
// Names and builds every analytics event of the game.
class AnalyticsManager final : public TamrelModules::AnalyticsManagerBase
{
public:
    // The values index ACTION_NAMES, so they must stay contiguous from 0 and in that table's
    // order.
    enum class EGameAction
    {
        FirstLaunch,
        Launch,
        Pause,
        Resume,
    };

    using AnalyticsManagerBase::AnalyticsManagerBase;

    // Once, before the first event: these two lead the parameters of every event.
    void SetVersionAndAbMode(std::string_view version, std::string_view abMode);

    void LogGameAction(EGameAction action);
    void LogGameUpdate(const std::optional<std::string>& prevVersion, std::string_view newVersion);
    void LogGameBalanceUpdate(const std::optional<std::string>& prevVersion, std::string_view newVersion);
    void LogSavesLost(std::string_view reason);
    void LogTimePassed(int minsInGameFromInstall, int minsInRealFromInstall);
    void LogAreaChanged(int newArea, int minsOnArea);
    void LogAreaProgress(int area, int progress, int minsInGameFromInstall);
    void LogFirstStep(EGameStatsFirstStep step);
    void LogGdprStatus(std::string_view status);

    void SetSavesLost() { SetCustomProperty("saves_lost", true); }
    void SetTimePassed(int minsInGameFromInstall) { SetCustomProperty("total_in_game_time", minsInGameFromInstall); }
    void SetGdprStatus(std::string_view status) { SetCustomProperty("gdpr_status", status); }

    // Throws std::out_of_range for a step that has no entry in STEP_NAMES.
    static std::string_view ToName(EGameStatsFirstStep step);

private:
    using Parameter = std::pair<std::string_view, TamrelModules::AnalyticsValue>;

    std::string_view EventNameWarning() const override { return "warning"; }
    std::string_view EventNameError() const override { return "error"; }

    void LogUpdate(std::string_view name, const std::optional<std::string>& prevVersion, std::string_view newVersion);
    void LogEvent(std::string_view name, std::initializer_list<Parameter> parameters);
};
}
