#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts may hold <color=#RRGGBB[AA]>, <size=80%> and <allcaps>, each closed by its </tag>.
// "<<" stands for "<", and whatever is not a known tag is shown as it is.
namespace Engine
{
// A stretch of text between two tags.
struct MarkupSpan
{
    std::string Utf8;
    float Scale = 1;
    std::optional<Color> TagColor;
};

std::vector<MarkupSpan> ParseMarkup(std::string_view markup);

// The text as it reads, without its tags.
std::string StripMarkup(std::string_view markup);

// Markup that shows exactly the given text.
std::string EscapeMarkup(std::string_view text);
}
