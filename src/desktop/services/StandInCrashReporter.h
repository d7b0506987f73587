#pragma once

#include "desktop/services/ReportFile.h"
#include "engine/core/Event.h"
#include "modules/Analytics/Sdks/ICrashReporter.h"

#include <deque>
#include <map>

namespace Desktop
{
// Keeps the custom keys and the recent log lines in memory, and writes them to the report file with each report.
class StandInCrashReporter final : public TamrelModules::ICrashReporter
{
public:
    static constexpr std::size_t MAX_LOG_LINES = 50;

    explicit StandInCrashReporter(const ReportFile& reports) : _reports(reports) {}
    StandInCrashReporter(const StandInCrashReporter&) = delete;

    void AddLogLine(const std::string& line) override;
    void SetCustomKey(const std::string& key, const std::string& value) override { _keys[key] = value; }
    void ReportNonFatal(const std::string& message) override { Report("non_fatal", message, ""); }
    void ReportUncaughtAsFatal(Engine::Log& log) override;

private:
    void Report(std::string_view kind, const std::string& message, const std::string& stackTrace) const;

    const ReportFile& _reports;
    std::map<std::string, std::string> _keys;
    std::deque<std::string> _logLines;
    Engine::Subscription _uncaught;
};
}
