/*
 * Turns marked-up text into spans that carry their own size factor, colour and capitals.
 * ParseMarkup walks the text from left to right: a tag it knows changes the stacks in OpenTags,
 * and other text is copied into a span dressed with the top of each stack. StripMarkup joins those
 * spans, so it keeps the capitals that a tag asked for, and EscapeMarkup doubles each '<' so that
 * the parser gives it back as text.
 */
#include "engine/text/Markup.h"

#include <charconv>

namespace Engine
{
namespace
{
// Counts both brackets; a colour tag with eight digits takes 17.
constexpr std::size_t MAX_TAG_LENGTH = 20;
constexpr unsigned MAX_SIZE_PERCENT = 1000;

std::optional<unsigned> ParseNumber(std::string_view digits, int base)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The digits must be used up to the last one: "80x", an empty string and a number that
    // overflows all give nullopt.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

// Covers Latin-1 and Cyrillic, whose two cases take the same number of bytes.
void ToUpper(std::string& utf8)
{
    for (std::size_t i = 0; i < utf8.size(); ++i)
    {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 'a' && lead <= 'z')
            utf8[i] = static_cast<char>(lead - 0x20);
        if ((lead & 0xE0) != 0xC0 || i + 1 == utf8.size())
            continue;

        // The lead byte can change as well as the second: я is U+044F, D1 8F, and becomes U+042F,
        // D0 AF.
        char32_t code = (lead & 0x1F) << 6 | (utf8[i + 1] & 0x3F);
        if ((code >= U'à' && code <= U'þ' && code != U'÷') || (code >= U'а' && code <= U'я'))
            code -= 0x20;
        else if (code >= U'ѐ' && code <= U'џ')
            code -= 0x50;
        utf8[i] = static_cast<char>(0xC0 | code >> 6);
        utf8[++i] = static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The tags that are open at some point of a text.
class OpenTags
{
public:
    // False when the text between the brackets is no tag that can stand here.
    bool TryApply(std::string_view tag)
    {
        if (tag.starts_with("color=#"))
            return TryOpenColor(tag.substr(7));
        if (tag.starts_with("size=") && tag.ends_with('%'))
            return TryOpenSize(tag.substr(5, tag.size() - 6));
        if (tag == "allcaps")
        {
            _caps.push_back(true);
            return true;
        }
        return (tag == "/color" && TryClose(_colors)) || (tag == "/size" && TryClose(_scales)) ||
               (tag == "/allcaps" && TryClose(_caps));
    }

    MarkupSpan Dress(std::string_view text) const
    {
        MarkupSpan span{std::string(text), _scales.empty() ? 1 : _scales.back()};
        if (!_colors.empty())
            span.TagColor = _colors.back();
        if (!_caps.empty())
            ToUpper(span.Utf8);
        return span;
    }

private:
    bool TryOpenColor(std::string_view hex)
    {
        const auto value = ParseNumber(hex, 16);
        if (!value || (hex.size() != 6 && hex.size() != 8))
            return false;

        // Six digits get full alpha: FF8000 becomes FF8000FF.
        const unsigned rgba = hex.size() == 6 ? *value << 8 | 0xFF : *value;
        _colors.push_back(Color::FromRgb(rgba >> 8).WithAlpha((rgba & 0xFF) / 255.0f));
        return true;
    }

    bool TryOpenSize(std::string_view digits)
    {
        const auto percent = ParseNumber(digits, 10);
        if (!percent || *percent > MAX_SIZE_PERCENT)
            return false;

        // The percentage is of the text's own size, not of an enclosing tag: 50% inside 200% gives
        // 0.5.
        _scales.push_back(*percent / 100.0f);
        return true;
    }

    static bool TryClose(auto& open)
    {
        if (open.empty())
            return false;

        open.pop_back();
        return true;
    }

    // One stack for each kind of tag, so tags of different kinds may close in any order.
    std::vector<Color> _colors;
    std::vector<float> _scales;
    // Only the depth counts; every value is true.
    std::vector<bool> _caps;
};
}

std::vector<MarkupSpan> ParseMarkup(std::string_view markup)
{
    std::vector<MarkupSpan> spans;
    OpenTags tags;
    while (!markup.empty())
    {
        const std::size_t tagEnd = markup.substr(0, MAX_TAG_LENGTH).find('>');
        if (markup.starts_with('<') && tagEnd != markup.npos && tags.TryApply(markup.substr(1, tagEnd - 1)))
        {
            markup.remove_prefix(tagEnd + 1);
            continue;
        }

        if (markup.starts_with("<<"))
            markup.remove_prefix(1);
        // Searching from the second character takes at least one, so the loop moves on even at a
        // '<' that opens no tag. "a<<b" gives "a" and then "<b".
        const std::string_view text = markup.substr(0, markup.find('<', 1));
        spans.push_back(tags.Dress(text));
        markup.remove_prefix(text.size());
    }
    return spans;
}

std::string StripMarkup(std::string_view markup)
{
    std::string text;
    for (const MarkupSpan& span : ParseMarkup(markup))
        text += span.Utf8;
    return text;
}

std::string EscapeMarkup(std::string_view text)
{
    std::string markup;
    for (const char c : text)
        markup.append(c == '<' ? 2 : 1, c);
    return markup;
}
}
