#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine
{
// Named values that change how an image is drawn. Several images may share one material.
class Material
{
public:
    // The middle of a bright band across the picture, from 0 at its left edge to 1 at its right.
    static constexpr const char* FLARE_POSITION = "_FlarePosition";

    void SetFloat(const std::string& property, float value) { _values[property] = value; }

    std::optional<float> GetFloat(const std::string& property) const
    {
        const auto value = _values.find(property);
        return value == _values.end() ? std::nullopt : std::optional(value->second);
    }

private:
    std::map<std::string, float> _values;
};
}
