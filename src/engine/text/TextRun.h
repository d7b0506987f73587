#pragma once

#include "engine/core/Math.h"
#include "engine/text/IFontMetrics.h"

#include <optional>
#include <string>

namespace Engine
{
// A stretch of text in one size and colour.
struct TextRun
{
    std::string Utf8;
    float Size = 0;
    EFontWeight Weight = EFontWeight::Bold;

    // Set by a <color> tag; otherwise the text's own colour holds.
    std::optional<Color> TagColor;

    // Where the baseline begins, from the bottom-left corner of the text's box.
    Vec2 Origin{};
    float Width = 0;
};
}
