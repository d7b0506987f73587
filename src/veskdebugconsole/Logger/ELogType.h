/*
 * Defines the log levels in rising order of severity, which the logger and its links compare by
 * value, and gives each its word.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <string_view>

namespace VeskDebugConsole::inline Logger
{
enum class ELogType
{
    Verbose,
    Info,
    Warning,
    Error,
};
BOOST_DESCRIBE_ENUM(ELogType, Verbose, Info, Warning, Error)

namespace LogTypeExtension
{
// The level's word in the log file.
inline std::string_view Str(ELogType type)
{
    // Indexed by the level's value, so the order must follow ELogType.
    static constexpr std::array WORDS{"verbose", "info", "warning", "error"};
    return WORDS.at(static_cast<std::size_t>(type));
}
}
}
