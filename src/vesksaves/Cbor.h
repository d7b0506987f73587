#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace VeskSaves::Cbor
{
using Value = nlohmann::ordered_json;

std::string Write(const Value& value);

// Throws unless the bytes are exactly one value of modest size and depth.
Value Read(std::string_view bytes);
}
