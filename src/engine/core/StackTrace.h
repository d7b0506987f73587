#pragma once

#include <exception>
#include <string>

namespace Engine
{
// The calls that led to the throw of this exception, innermost first and a line each.
// Empty unless it is the last exception that this thread threw.
std::string StackTraceOf(const std::exception& error);
}
