/*
 * Looks up texts in the selected locale and puts the variables' values in place of their names in
 * braces. Select stores the new index before it raises the event, so a listener that calls Get
 * already receives the new language. A failed Select throws before either step and leaves the old
 * selection.
 */
#include "engine/locales/Localization.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
namespace
{
// One pass, so that a value is never searched for variables itself.
std::string FillVariables(std::string text, const LocalizedString& string)
{
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at))
    {
        const auto variable = std::ranges::find_if(string.Variables, [&](const auto& candidate) {
            // The closing brace is compared too, so a variable "a" does not match "{ab}".
            return text.compare(at + 1, candidate.first.size() + 1, candidate.first + '}') == 0;
        });
        if (variable == string.Variables.end())
        {
            // A brace that opens no known variable stays in the text, and the search goes on
            // behind it.
            ++at;
            continue;
        }
        text.replace(at, variable->first.size() + 2, variable->second);
        at += variable->second.size();
    }
    return text;
}
}

void Localization::Select(const std::string& code)
{
    const auto locale = std::ranges::find(_locales, code, &Locale::Code);
    if (locale == _locales.end())
        throw std::out_of_range("there is no locale " + code);

    _selected = static_cast<std::size_t>(locale - _locales.begin());
    EvLocaleChanged.Raise();
}

std::string Localization::Get(const LocalizedString& string) const
{
    const Locale& locale = Selected();
    const auto text = locale.Texts.find(string.Entry);
    if (text != locale.Texts.end())
        return FillVariables(text->second, string);

    _log.Error("the locale " + locale.Code + " has no text " + string.Entry);
    return string.Entry;
}
}
