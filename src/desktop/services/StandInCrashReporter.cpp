/*
 * Collects log lines and keys as context, and copies them into a report when an error is reported
 * or an exception is logged. Reporting clears neither.
 */
#include "desktop/services/StandInCrashReporter.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Desktop
{
void StandInCrashReporter::AddLogLine(const std::string& line)
{
    _logLines.push_back(line);
    // The 51st line pushes out the oldest.
    if (_logLines.size() > MAX_LOG_LINES)
        _logLines.pop_front();
}

void StandInCrashReporter::ReportUncaughtAsFatal(Engine::Log& log)
{
    // The handler captures this object, so the subscription is kept as a member.
    _uncaught = log.EvMessage.Subscribe([this](const Engine::LogMessage& message) {
        if (message.Kind == Engine::ELogKind::Exception)
            Report("fatal", message.Text, message.StackTrace);
    });
}

void StandInCrashReporter::Report(std::string_view kind, const std::string& message,
                                  const std::string& stackTrace) const
{
    _reports.Append("crashes", kind,
                    {{"message", message}, {"stack", stackTrace}, {"keys", _keys}, {"log", _logLines}});
}
}
