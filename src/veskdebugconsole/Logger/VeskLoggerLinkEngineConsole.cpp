/*
 * Prints each log item on the engine's console as one line, with control characters in the tag and
 * message spelt out. One flag decides both prefix and output. With it, the choice of console
 * method shows the level; without it, the text names the level and errors go out as warnings.
 */
#include "veskdebugconsole/Logger/VeskLoggerLinkEngineConsole.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "veskdebugconsole/Logger/PrintableText.h"

#include <stdexcept>

namespace VeskDebugConsole::inline Logger
{
VeskLoggerLinkEngineConsole::VeskLoggerLinkEngineConsole(LogEvent& evLog, Engine::Log& console,
                                                         bool useEngineConsoleLevels)
    : _console(console), _useEngineConsoleLevels(useEngineConsoleLevels),
      _subscription(evLog.Subscribe([this](const LogItem& item) { PrintLog(item); }))
{
}

void VeskLoggerLinkEngineConsole::PrintLog(const LogItem& item) const
{
    if (_useEngineConsoleLevels && (item.Type < ELogType::Verbose || item.Type > ELogType::Error))
        throw std::out_of_range("the console has no output for level " + Engine::EnumName(item.Type));

    // An Info item with the tag Net begins "[Net] " with the flag and "[Info][Net] " without it.
    std::string text = _useEngineConsoleLevels ? "[" : '[' + Engine::EnumName(item.Type) + "][";
    AppendPrintable(text, item.Tag);
    text += "] ";
    AppendPrintable(text, item.Msg);

    if (item.Type <= ELogType::Info)
        _console.Info(std::move(text));
    else if (item.Type == ELogType::Error && _useEngineConsoleLevels)
        _console.Error(std::move(text));
    else
        _console.Warning(std::move(text));
}
}
