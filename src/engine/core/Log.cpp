/*
 * Prints each message, then raises it to the listeners.
 */
#include "engine/core/Log.h"

#include "engine/core/StackTrace.h"

#include <array>
#include <exception>
#include <ostream>

namespace Engine
{
namespace
{
LogMessage DescribeCurrentException()
{
    try
    {
        // Rethrowing lets the clauses below sort the exception by type. It keeps the recorded
        // trace, as a bare throw does not call __cxa_throw.
        throw;
    }
    catch (const std::exception& error)
    {
        return {ELogKind::Exception, error.what(), StackTraceOf(error)};
    }
    catch (...)
    {
        return {ELogKind::Exception, "an exception of an unknown type"};
    }
}
}

void Log::CurrentException()
{
    Write(DescribeCurrentException());
}

void Log::Write(const LogMessage& message)
{
    // Printed first, so a listener that throws cannot lose it.
    Print(message);
    try
    {
        EvMessage.Raise(message);
    }
    catch (...)
    {
        // Only printed: raising the event again would reach the same listener.
        Print(DescribeCurrentException());
    }
}

void Log::Print(const LogMessage& message)
{
    // Indexed by ELogKind, so both must keep the same order.
    static constexpr std::array PREFIXES{"", "[Warning] ", "[Error] ", "[Exception] "};
    _output << PREFIXES.at(static_cast<std::size_t>(message.Kind)) + message.Text + '\n' + message.StackTrace
            << std::flush;
}
}
