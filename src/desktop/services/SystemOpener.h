#pragma once

#include <string>

namespace Desktop
{
// Hands a link or a file's path to xdg-open and does not wait for it. A failure is logged, never thrown.
void OpenWithSystem(const std::string& target);
}
