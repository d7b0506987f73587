#include "veskdebugconsole/Logger/VeskLoggerLinkFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/tasks/Scheduler.h"

#include <fmt/chrono.h>

#include <cmath>
#include <limits>
#include <system_error>

namespace VeskDebugConsole::inline Logger
{
namespace
{
bool IsAboutZero(float value)
{
    return std::abs(value) < 8 * std::numeric_limits<float>::min();
}
}

VeskLoggerLinkFile::VeskLoggerLinkFile(LogEvent& evLog, Engine::Log& console, Engine::Scheduler& scheduler,
                                       const std::string& dataFolder, float saveInterval)
    : _console(console), _filePath(dataFolder + '/' + FILE_NAME),
      _subscription(evLog.Subscribe([this](const LogItem& item) { AddToBuilder(item); }))
{
    if (!IsAboutZero(saveInterval))
        _intervalSave = scheduler.Watch(IntervalSaveTask(scheduler, saveInterval));
}

void VeskLoggerLinkFile::Save()
{
    try
    {
        Engine::AppendToFile(_filePath, _sb);
        _sb.clear();
    }
    catch (const std::system_error& error)
    {
        if (!std::exchange(_isFailureReported, true))
            _console.Error(std::string("the log was not saved: ") + error.what());
    }
}

void VeskLoggerLinkFile::AddToBuilder(const LogItem& item)
{
    const std::tm time = fmt::localtime(std::chrono::system_clock::to_time_t(item.Time));
    fmt::format_to(std::back_inserter(_sb), "[{:%H:%M:%S}][{}][{}] {}\n", time, LogTypeExtension::Str(item.Type),
                   item.Tag, item.Msg);
}

Engine::Task<> VeskLoggerLinkFile::IntervalSaveTask(Engine::Scheduler& scheduler, float interval)
{
    while (true)
    {
        co_await scheduler.Delay(interval);
        Save();
    }
}
}
