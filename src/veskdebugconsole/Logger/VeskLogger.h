#pragma once

#include "engine/core/EnumName.h"
#include "veskdebugconsole/Logger/LogItem.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class Log;
class Scheduler;
}

namespace VeskDebugConsole::inline Logger
{
// What the logger keeps and where it sends it.
struct VeskLoggerConfig
{
    ELogType MinimalLogType = ELogType::Verbose;
    bool IsWriteIntoFile = false;

    // Seconds of scaled time between two appends; 0 leaves them to SaveToFile.
    float WriteIntoFileInterval = 0;

    int CustomListenersCount = 0;
    bool UseEngineConsoleLevels = false;
};

// The process-wide logger. Any thread may log and subscribe; all else, and every listener, runs on the frame loop.
class VeskLogger
{
public:
    // Keeps the logger running. It must end before the log and the scheduler that Init was given.
    using Scope = Engine::Subscription;

    VeskLogger() = delete;

    // Replaces every link and drops every subscriber. Outside a scope, logging does nothing.
    static Scope Init(const VeskLoggerConfig& config, Engine::Log& console, Engine::Scheduler& scheduler,
                      const std::string& dataFolder);

    // A tag is a member of any enumeration that has a BOOST_DESCRIBE_ENUM.
    template <typename T>
    static void Verb(T tag, std::string_view msg)
    {
        Write(ELogType::Verbose, tag, msg);
    }

    template <typename T>
    static void Info(T tag, std::string_view msg)
    {
        Write(ELogType::Info, tag, msg);
    }

    template <typename T>
    static void Warn(T tag, std::string_view msg)
    {
        Write(ELogType::Warning, tag, msg);
    }

    template <typename T>
    static void Err(T tag, std::string_view msg)
    {
        Write(ELogType::Error, tag, msg);
    }

    // A failure is reported on the console, never thrown.
    static void SaveToFile();
    static std::optional<std::string> GetFilePath();

    static void SetCustomListener(int idx, LogListener cb);

    static inline LogEvent EvLog;

private:
    template <typename T>
    static void Write(ELogType type, T tag, std::string_view msg)
    {
        if (IsKept(type))
            Log({std::chrono::system_clock::now(), type, Engine::EnumName(tag), std::string(msg)});
    }

    static bool IsKept(ELogType type);
    static void Log(LogItem item);
};
}
