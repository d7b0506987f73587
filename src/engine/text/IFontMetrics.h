#pragma once

#include <string_view>

namespace Engine
{
enum class EFontWeight
{
    Medium,
    Bold,
    ExtraBold,
};

// Measures the one font family, in units of the font size.
class IFontMetrics
{
public:
    virtual ~IFontMetrics() = default;

    virtual float Width(std::string_view utf8, EFontWeight weight) const = 0;
    virtual float CapHeight() const = 0;
};
}
