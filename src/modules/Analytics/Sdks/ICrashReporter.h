#pragma once

#include <string>

namespace Engine
{
class Log;
}

namespace TamrelModules::inline Analytics::inline Sdks
{
// The crash-reporting service. Each report carries the custom keys and the recent log lines.
class ICrashReporter
{
public:
    virtual ~ICrashReporter() = default;

    virtual void AddLogLine(const std::string& line) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void ReportNonFatal(const std::string& message) = 0;

    // From now on, each exception that reaches this log is reported as fatal.
    virtual void ReportUncaughtAsFatal(Engine::Log& log) = 0;
};
}
