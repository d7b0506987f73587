#pragma once

#include "engine/locales/Localization.h"

#include <string>
#include <utility>
#include <vector>

// Texts of the main string table, in the selected language.
namespace Game::inline Helpers::LocalizationHelper
{
// Each argument is the name and the value of a variable of the text.
inline std::string GetStr(const Engine::Localization& localization, std::string entry,
                          std::vector<std::pair<std::string, std::string>> arguments = {})
{
    return localization.Get({std::move(entry), std::move(arguments)});
}

inline std::string GetLvlShort(const Engine::Localization& localization)
{
    return GetStr(localization, "lvl_short");
}
}
