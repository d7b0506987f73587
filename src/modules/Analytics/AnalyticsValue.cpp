#include "modules/Analytics/AnalyticsValue.h"

#include <fmt/format.h>

namespace TamrelModules::inline Analytics
{
std::string ToText(AnalyticsValue value)
{
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return std::visit([](auto held) { return fmt::to_string(held); }, value);
}
}
