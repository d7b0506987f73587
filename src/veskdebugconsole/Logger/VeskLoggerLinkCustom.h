#pragma once

#include "veskdebugconsole/Logger/LogItem.h"

#include <deque>

namespace VeskDebugConsole::inline Logger
{
// Hands log items to one listener, and keeps them while there is none.
class VeskLoggerLinkCustom
{
public:
    explicit VeskLoggerLinkCustom(LogEvent& evLog);
    VeskLoggerLinkCustom(const VeskLoggerLinkCustom&) = delete;

    void SetListener(LogListener cb);

private:
    void AddLog(const LogItem& item);

    std::deque<LogItem> _delayedLogs;
    LogListener _cb;
    Engine::Subscription _subscription;
};
}
