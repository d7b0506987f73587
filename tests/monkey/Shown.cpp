/*
 * Reads a widget as the player would and throws when it differs from what is expected. The
 * constructor gathers the seen nodes once, and the lookups by name use that list, so a Shown is
 * good for one frame and should be made anew for the next. Failures of the widget go through Fail,
 * which adds its path and its texts to the message.
 */
#include "monkey/Shown.h"

#include "support/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Testing
{
using Engine::Node;

namespace
{
// The space keeps numbers whole: "12" fits "Lvl 12", where index 6 - 2 - 1 = 3 is a space, but not
// "112". The label must be longer than the words, which also keeps both indexes in range. The cast
// is needed because std::isspace is undefined for negative values.
bool StartsOrEndsWithWords(std::string_view label, std::string_view words)
{
    const auto isSpace = [&](std::size_t idx) { return std::isspace(static_cast<unsigned char>(label[idx])) != 0; };
    return label.size() > words.size() && ((label.starts_with(words) && isSpace(words.size())) ||
                                           (label.ends_with(words) && isSpace(label.size() - words.size() - 1)));
}
}

void Expect(bool isTrue, const char* fault)
{
    if (!isTrue)
        throw std::runtime_error(fault);
}

Shown::Shown(Node& node) : _node(node), _seen(SeenNodes(node))
{
    if (_seen.empty())
        Fail("is not seen");
}

void Shown::ExpectTexts(const std::vector<std::string>& texts) const
{
    std::vector<std::string> labels = TextsOf(_node);
    for (const std::string& text : texts)
    {
        // A whole match goes first so that a short text doesn't use up a longer label. With labels
        // "5 min" and "5", the text "5" takes the second and leaves the first for "5 min".
        auto label = std::ranges::find(labels, text);
        if (label == labels.end())
            label = std::ranges::find_if(labels, [&](const auto& each) { return StartsOrEndsWithWords(each, text); });
        if (label == labels.end())
            Fail(fmt::format("should show \"{}\"", text));
        // A label answers for one text, so the same text asked for twice needs two labels.
        labels.erase(label);
    }
}

bool Shown::ExpectPart(std::string_view name, bool isSeen) const
{
    if ((Count(name) > 0) != isSeen)
        Fail(fmt::format("should {} {}", isSeen ? "show" : "hide", name));
    return isSeen;
}

bool Shown::ExpectButton(std::string_view name, bool isSeen, bool isEnabled) const
{
    // Get runs just for a button that should be seen and has been found, so isEnabled has no
    // effect when isSeen is false.
    if (ExpectPart(name, isSeen) && IsEnabledButton(Get(name)) != isEnabled)
        Fail(fmt::format("should {} {}", isEnabled ? "enable" : "disable", name));
    return isSeen;
}

void Shown::ExpectCount(std::string_view name, std::ptrdiff_t count) const
{
    if (Count(name) != count)
        Fail(fmt::format("should show {} of {}, not {}", count, name, Count(name)));
}

std::ptrdiff_t Shown::Count(std::string_view name) const
{
    return std::ranges::count(_seen, name, &Node::Name);
}

Node& Shown::Get(std::string_view name) const
{
    // When several seen nodes share the name, the first in the list is taken.
    const auto found = std::ranges::find(_seen, name, &Node::Name);
    if (found == _seen.end())
        Fail(fmt::format("should show {}", name));
    return **found;
}

void Shown::Fail(const std::string& fault) const
{
    throw std::runtime_error(
        fmt::format("{} {}; it reads: {}", PathOf(_node), fault, fmt::join(TextsOf(_node), " | ")));
}
}
