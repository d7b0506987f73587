#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <string>
#include <type_traits>

namespace Engine
{
// The member's name, or the number of a value that has none. Needs BOOST_DESCRIBE_ENUM beside the enumeration.
template <typename Enum>
std::string EnumName(Enum value)
{
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}
}
