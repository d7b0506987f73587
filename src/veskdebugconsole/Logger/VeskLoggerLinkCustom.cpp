#include "veskdebugconsole/Logger/VeskLoggerLinkCustom.h"

#include <utility>

namespace VeskDebugConsole::inline Logger
{
VeskLoggerLinkCustom::VeskLoggerLinkCustom(LogEvent& evLog)
    : _subscription(evLog.Subscribe([this](const LogItem& item) { AddLog(item); }))
{
}

void VeskLoggerLinkCustom::SetListener(LogListener cb)
{
    // One at a time, so that what a listener leaves when it throws or goes away waits here for the next one.
    _cb = std::move(cb);
    while (_cb && !_delayedLogs.empty())
    {
        const LogItem item = std::move(_delayedLogs.front());
        _delayedLogs.pop_front();
        AddLog(item);
    }
}

void VeskLoggerLinkCustom::AddLog(const LogItem& item)
{
    // A copy, because the listener may replace itself.
    if (const LogListener cb = _cb)
        cb(item);
    else
        _delayedLogs.push_back(item);
}
}
