#pragma once

#include "engine/core/Event.h"
#include "engine/locales/LocalizedString.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{
class Log;

// The string table in one language.
struct Locale
{
    // A language, with or without a region: "en", "pt-BR".
    std::string Code;
    std::unordered_map<std::string, std::string> Texts;
};

// The available locales, and the texts of the selected one. The first is selected to begin with.
class Localization
{
public:
    Localization(std::vector<Locale> locales, Log& log) : _locales(std::move(locales)), _log(log) {}

    const std::vector<Locale>& Available() const { return _locales; }
    const Locale& Selected() const { return _locales.at(_selected); }

    // Throws std::out_of_range when no locale has the code.
    void Select(const std::string& code);

    // An entry that the locale lacks is logged as an error and stands for its own text.
    std::string Get(const LocalizedString& string) const;

    Event<> EvLocaleChanged;

private:
    std::vector<Locale> _locales;
    std::size_t _selected = 0;
    Log& _log;
};
}
