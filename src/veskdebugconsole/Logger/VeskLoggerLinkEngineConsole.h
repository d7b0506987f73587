/*
 * Declares a link that listens to the log event for as long as it lives.
 */
#pragma once

#include "veskdebugconsole/Logger/LogItem.h"

namespace Engine
{
class Log;
}

namespace VeskDebugConsole::inline Logger
{
// Prints log items on the engine's console.
class VeskLoggerLinkEngineConsole
{
public:
    VeskLoggerLinkEngineConsole(LogEvent& evLog, Engine::Log& console, bool useEngineConsoleLevels);
    // Not copyable, because the subscription's callback holds this object's address.
    VeskLoggerLinkEngineConsole(const VeskLoggerLinkEngineConsole&) = delete;

private:
    void PrintLog(const LogItem& item) const;

    Engine::Log& _console;
    bool _useEngineConsoleLevels;
    // Declared last, so that it starts after the fields PrintLog reads and ends before them.
    Engine::Subscription _subscription;
};
}
