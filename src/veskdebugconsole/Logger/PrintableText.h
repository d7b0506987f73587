#pragma once

#include <string>
#include <string_view>

namespace VeskDebugConsole::inline Logger
{
// Appends the text with its control characters spelt out, as "\n", "\t", "\x1B" or "\u009B", so that a message which
// carries outside input can neither begin a line of its own nor steer a terminal. All else is copied as it stands.
void AppendPrintable(std::string& out, std::string_view text);
}
