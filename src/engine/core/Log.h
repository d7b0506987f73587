#pragma once

#include "engine/core/Event.h"

#include <iosfwd>
#include <string>

namespace Engine
{
enum class ELogKind
{
    Info,
    Warning,
    Error,
    Exception,
};

// One entry of the engine's log. Only an exception has a stack trace.
struct LogMessage
{
    ELogKind Kind = ELogKind::Info;
    std::string Text;
    std::string StackTrace;
};

// The engine's console, and the place where every exception that nobody catches ends up.
class Log
{
public:
    explicit Log(std::ostream& output) : _output(output) {}

    void Info(std::string text) { Write({ELogKind::Info, std::move(text)}); }
    void Warning(std::string text) { Write({ELogKind::Warning, std::move(text)}); }
    void Error(std::string text) { Write({ELogKind::Error, std::move(text)}); }

    // Logs the exception that is being handled; for use inside a catch block.
    void CurrentException();

    // Runs the action; an exception that escapes it is logged and goes no further.
    template <typename Action>
    void Guard(Action&& action)
    {
        try
        {
            action();
        }
        catch (...)
        {
            CurrentException();
        }
    }

    Event<const LogMessage&> EvMessage;

private:
    void Write(const LogMessage& message);
    void Print(const LogMessage& message);

    std::ostream& _output;
};
}
