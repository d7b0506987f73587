#pragma once

#include <string>

namespace Desktop
{
inline constexpr std::size_t UUID_LENGTH = 36;

// A random identifier in the usual form, with its four dashes.
std::string NewUuid();
}
