#pragma once

#include <exception>
#include <string>

namespace Vesk
{
// The message of the exception that the action throws.
template <class TAction>
std::string ErrorOf(TAction action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return "(nothing was thrown)";
}
}
