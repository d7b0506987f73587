#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace TamrelModules::inline Common::inline Utils::Extensions
{
// What follows the last slash: logs name a request by it and not by its whole address.
std::string GetEndPoint(std::string_view url);

// The name of the exception's type without its namespace.
std::string GetShortType(const std::exception& ex);
}
