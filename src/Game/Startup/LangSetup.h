#pragma once

#include <string>
#include <vector>

namespace Engine
{
class Localization;
struct Locale;
}

namespace TamrelModules::inline Cultures
{
class CulturesManager;
}

namespace Game::inline Startup
{
// Chooses the game's language from the detected one. The choice is stored and holds at every later start.
class LangSetup
{
public:
    LangSetup(Engine::Localization& localization, std::vector<std::string> allowedLangs)
        : _localization(localization), _allowedLangs(std::move(allowedLangs))
    {
    }

    void Setup(TamrelModules::CulturesManager& cultures);

    // Falls back on English, and throws when that is missing too.
    void SetLocale(TamrelModules::CulturesManager& cultures, const std::string& lang);

    static std::string GetLocaleLang(const Engine::Locale& locale);

private:
    Engine::Localization& _localization;
    std::vector<std::string> _allowedLangs;
};
}
