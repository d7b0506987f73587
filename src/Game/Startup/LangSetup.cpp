/*
 * Brings the localization and the cultures manager to the same language. Setup adjusts the
 * detected language by country and by the allowed list, then hands it to SetLocale. There a locale
 * of that language is selected unless one already is, and the language is forced on the cultures
 * manager.
 */
#include "Game/Startup/LangSetup.h"

#include "Game/Globals/Debugging/ELogTag.h"
#include "engine/locales/Localization.h"
#include "modules/Cultures/CulturesManager.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

#include <algorithm>
#include <stdexcept>

namespace Game::inline Startup
{
namespace
{
constexpr char FALLBACK_LANG[] = "en";

void Log(const std::string& message)
{
    VeskDebugConsole::VeskLogger::Info(ELogTag::Localization, message);
}
}

void LangSetup::Setup(TamrelModules::CulturesManager& cultures)
{
    std::string lang = cultures.Lang();
    if (cultures.Country() == "in" && lang != "hi")
    {
        Log("force hindi for India");
        lang = "hi";
    }
    // English is not checked against the list, so it is used even when the list is empty or omits
    // it.
    if (std::ranges::find(_allowedLangs, lang) == _allowedLangs.end())
    {
        Log("lang " + lang + " is not allowed");
        lang = FALLBACK_LANG;
    }
    SetLocale(cultures, lang);
}

void LangSetup::SetLocale(TamrelModules::CulturesManager& cultures, const std::string& lang)
{
    // Only the language part counts: a selected "en-GB" satisfies "en" and keeps its region.
    if (GetLocaleLang(_localization.Selected()) == lang)
    {
        Log("lang " + lang + " already set");
        return cultures.ForceLang(lang);
    }

    const auto locale = std::ranges::find(_localization.Available(), lang, GetLocaleLang);
    if (locale != _localization.Available().end())
    {
        Log("lang " + lang + " set");
        _localization.Select(locale->Code);
        return cultures.ForceLang(lang);
    }

    // Ends the recursion: the retry below comes with "en", so it can't fall back a second time.
    if (lang == FALLBACK_LANG)
        throw std::runtime_error("the locale \"en\" is missing");
    Log("lang " + lang + " not found, fallback to en");
    SetLocale(cultures, FALLBACK_LANG);
}

std::string LangSetup::GetLocaleLang(const Engine::Locale& locale)
{
    // "pt-BR" gives "pt". Without a hyphen, find returns npos and the whole code is kept.
    return locale.Code.substr(0, locale.Code.find('-'));
}
}
