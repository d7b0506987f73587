/*
 * Formats log items into lines in a memory buffer, and appends the buffer to a file in Save, which
 * runs on request or from a repeating task. The buffer is a head of _headSize bytes followed by
 * whole lines, and both Save and DropOldLines keep it in that shape. What the file does not take
 * stays for the next Save, and the oldest lines go once the buffer passes its limit.
 */
#include "veskdebugconsole/Logger/VeskLoggerLinkFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/tasks/Scheduler.h"
#include "veskdebugconsole/Logger/PrintableText.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace VeskDebugConsole::inline Logger
{
namespace
{
// True for zero and for magnitudes below about 9.4e-38, so an interval of 0.1 still starts the
// task.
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
    const std::string note = _droppedLines == 0 ? "" : fmt::format("---{} lines dropped---\n", _droppedLines);
    // The note goes where the dropped lines stood, between the head and the oldest line left.
    _sb.insert(_headSize, note);

    std::size_t kept = _sb.size();
    try
    {
        Engine::AppendToFile(_filePath, _sb);
    }
    catch (const Engine::AppendError& error)
    {
        kept = error.Kept();
        if (!std::exchange(_isFailureReported, true))
            _console.Error(std::string("the log was not saved: ") + error.what());
    }

    // A note that has not begun waits outside the lines; one that has goes on with them.
    if (kept <= _headSize)
        _sb.erase(_headSize, note.size());
    else
        _droppedLines = 0;

    // With no head and the buffer "abc\ndef\n", a write that stops after 2 bytes leaves
    // "c\ndef\n". The head then becomes 2, so that DropOldLines cannot remove the rest of a line
    // the file has already begun.
    const bool isLineCut = kept > 0 && _sb[kept - 1] != '\n';
    _sb.erase(0, kept);
    _headSize = kept < _headSize ? _headSize - kept : 0;
    if (isLineCut)
        _headSize = std::max(_headSize, _sb.find('\n') + 1);
}

void VeskLoggerLinkFile::AddToBuilder(const LogItem& item)
{
    const std::tm time = fmt::localtime(std::chrono::system_clock::to_time_t(item.Time));
    fmt::format_to(std::back_inserter(_sb), "[{:%H:%M:%S}][{}][", time, LogTypeExtension::Str(item.Type));
    AppendPrintable(_sb, item.Tag);
    _sb += "] ";
    AppendPrintable(_sb, item.Msg);
    _sb += '\n';
    if (_sb.size() > MAX_BUFFER_SIZE)
        DropOldLines();
}

// Down to half, so that a disk which goes on refusing costs one cut in many lines.
void VeskLoggerLinkFile::DropOldLines()
{
    std::size_t end = _headSize;
    while (end < _sb.size() && _sb.size() - (end - _headSize) > MAX_BUFFER_SIZE / 2)
    {
        // A line's only newline is its last character, since AppendPrintable spells out those
        // inside tag and message, so the search finds one while end is within the buffer.
        end = _sb.find('\n', end) + 1;
        ++_droppedLines;
    }
    _sb.erase(_headSize, end - _headSize);
}

Engine::Task<> VeskLoggerLinkFile::IntervalSaveTask(Engine::Scheduler& scheduler, float interval)
{
    while (true)
    {
        // Waits before it saves, so the first save comes one full interval after the start.
        co_await scheduler.Delay(interval);
        Save();
    }
}
}
