#pragma once

#include "engine/tasks/Task.h"
#include "veskdebugconsole/Logger/LogItem.h"

namespace Engine
{
class Log;
class Scheduler;
}

namespace VeskDebugConsole::inline Logger
{
// Collects log lines in memory and appends them to the log file from time to time.
class VeskLoggerLinkFile
{
public:
    static constexpr const char* FILE_NAME = "logs.txt";

    VeskLoggerLinkFile(LogEvent& evLog, Engine::Log& console, Engine::Scheduler& scheduler,
                       const std::string& dataFolder, float saveInterval);
    VeskLoggerLinkFile(const VeskLoggerLinkFile&) = delete;

    // After a failure the lines wait for the next save. Only the first failure is reported.
    void Save();

    const std::string& GetFilePath() const { return _filePath; }

private:
    void AddToBuilder(const LogItem& item);
    Engine::Task<> IntervalSaveTask(Engine::Scheduler& scheduler, float interval);

    Engine::Log& _console;
    std::string _filePath;
    std::string _sb = "\n---new session---\n";
    bool _isFailureReported = false;
    Engine::Subscription _subscription;
    Engine::Task<> _intervalSave;
};
}
