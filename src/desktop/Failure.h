#pragma once

#include <algorithm>
#include <iostream>
#include <string>

namespace Desktop
{
// Tells the player, in one line, why the game cannot go on. Gives the exit status.
inline int ReportFailure(std::string reason)
{
    std::ranges::replace(reason, '\n', ' ');
    std::cerr << "spanner-street: " << reason << std::endl;
    return 1;
}
}
