/*
 * Walks UTF-8 text byte by byte and writes escapes in place of control characters, looking one
 * byte ahead for those that UTF-8 encodes in two bytes. Other multi-byte characters pass through
 * unchanged, because their bytes are 0x80 or above and match none of the single-byte tests.
 */
#include "veskdebugconsole/Logger/PrintableText.h"

#include <fmt/format.h>

#include <iterator>

namespace VeskDebugConsole::inline Logger
{
namespace
{
// The controls of Latin-1's upper half, in their UTF-8 form.
constexpr unsigned char C1_LEAD = 0xC2;
constexpr unsigned char C1_FIRST = 0x80;
constexpr unsigned char C1_LAST = 0x9F;
constexpr unsigned char DELETE = 0x7F;

bool IsC1Control(std::string_view text, std::size_t at)
{
    // A lead byte at the very end has no second byte to test and counts as ordinary text.
    if (at + 1 >= text.size() || static_cast<unsigned char>(text[at]) != C1_LEAD)
        return false;
    const auto next = static_cast<unsigned char>(text[at + 1]);
    return next >= C1_FIRST && next <= C1_LAST;
}
}

void AppendPrintable(std::string& out, std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        // Unsigned, because a plain char can be negative, and the bytes of non-ASCII characters
        // would then compare as less than a space.
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < ' ' || c == DELETE)
            fmt::format_to(std::back_inserter(out), "\\x{:02X}", c);
        else if (IsC1Control(text, at))
            fmt::format_to(std::back_inserter(out), "\\u00{:02X}", static_cast<unsigned char>(text[++at]));
        else
            out += text[at];
    }
}
}
