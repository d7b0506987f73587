#pragma once

#include "engine/text/TextRun.h"

#include <string_view>
#include <vector>

namespace Engine
{
// How a text is set in its box.
struct TextStyle
{
    float Size = 36;

    // When above 0, a text too large for its box shrinks, down to this size.
    float MinSize = 0;

    EFontWeight Weight = EFontWeight::Bold;

    // The point of the box that the text leans to, as an anchor.
    Vec2 Alignment{0.5f, 0.5f};

    // Lines break at spaces to stay inside the box; a word wider than the box breaks anywhere.
    bool IsWrapping = false;
};

// A text broken into lines and placed in a box.
struct TextLayout
{
    std::vector<TextRun> Runs;
    Vec2 Size{};

    // The text is inside the box, and no word had to be broken.
    bool Fits = true;
};

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box, const IFontMetrics& fonts);
}
