#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace TamrelModules::inline Analytics
{
// The value of an event's parameter or of a user property, on its way through a call: it does not own its text.
using AnalyticsValue = std::variant<int, float, bool, std::string_view>;

// As logs show a value: "True" or "False" for a bool.
std::string ToText(AnalyticsValue value);
}
