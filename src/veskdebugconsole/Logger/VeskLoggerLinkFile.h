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

    // While the disk refuses the lines, the oldest go once they take up more than this.
    static constexpr std::size_t MAX_BUFFER_SIZE = 1 << 20;

    VeskLoggerLinkFile(LogEvent& evLog, Engine::Log& console, Engine::Scheduler& scheduler,
                       const std::string& dataFolder, float saveInterval);
    VeskLoggerLinkFile(const VeskLoggerLinkFile&) = delete;

    // After a failure the lines wait for the next save, and the first of them then says how many were dropped
    // meanwhile. Only the first failure is reported.
    void Save();

    const std::string& GetFilePath() const { return _filePath; }

private:
    void AddToBuilder(const LogItem& item);
    void DropOldLines();
    Engine::Task<> IntervalSaveTask(Engine::Scheduler& scheduler, float interval);

    Engine::Log& _console;
    std::string _filePath;
    std::string _sb = "\n---new session---\n";

    // What begins the buffer and is never dropped: the session's first line, or the rest of a line that the file
    // holds the first part of.
    std::size_t _headSize = _sb.size();
    int _droppedLines = 0;

    bool _isFailureReported = false;
    Engine::Subscription _subscription;
    Engine::Task<> _intervalSave;
};
}
