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
    _cb = std::move(cb);
    for (const LogItem& item : std::exchange(_delayedLogs, {}))
        AddLog(item);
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
