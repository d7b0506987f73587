/*
 * Holds the record that passes from the logger to its links, with the event and callback types
 * that carry it by const reference.
 */
#pragma once

#include "engine/core/SharedEvent.h"
#include "veskdebugconsole/Logger/ELogType.h"

#include <chrono>
#include <functional>
#include <string>

namespace VeskDebugConsole::inline Logger
{
// One record of the log.
struct LogItem
{
    std::chrono::system_clock::time_point Time;
    ELogType Type = ELogType::Verbose;
    std::string Tag;
    std::string Msg;
};

using LogEvent = Engine::SharedEvent<const LogItem&>;
using LogListener = std::function<void(const LogItem&)>;
}
