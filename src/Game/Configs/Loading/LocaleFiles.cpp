/*
 * Reads the string tables, with the English one as the measure for all others. LoadLocales loads
 * English first, then each further .json file of the folder, and ReadLocale holds every table to
 * the English keys and variables.
 */
#include "Game/Configs/Loading/LocaleFiles.h"

#include "Game/Configs/Loading/JsonNode.h"

#include <filesystem>
#include <set>

namespace Game::inline Configs
{
namespace
{
constexpr const char* ENGLISH = "en";
constexpr const char* TABLE = "MainStringTable";

std::set<std::string> TranslationCodes(const std::string& folder)
{
    std::error_code error;
    std::set<std::string> codes;
    // If the folder cannot be opened, the iterator equals the end, so the loop is skipped and the
    // error is raised below. The set puts the codes in order, which a directory listing does not
    // promise.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        if (entry.path().extension() == ".json" && entry.path().stem() != ENGLISH)
            codes.insert(entry.path().stem());
    }
    if (error)
        throw ContentError({folder}, "cannot be listed: " + error.message());
    return codes;
}

JsonNode LoadTable(const std::string& folder, const std::string& code)
{
    const JsonNode file = JsonNode::Load(folder + '/' + code + ".json");
    file.RefuseUnknownKeys({TABLE});
    return file.Field(TABLE);
}

// "Pay {sum} or {sum} at {time}" gives {sum} and {time}, braces included. Order and repeats do not
// matter, and a brace that is never closed is ignored.
std::set<std::string> Variables(const std::string& text)
{
    std::set<std::string> variables;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
    {
        const std::size_t end = text.find('}', at);
        if (end != std::string::npos)
            variables.insert(text.substr(at, end + 1 - at));
    }
    return variables;
}

Engine::Locale ReadLocale(const std::string& code, const JsonNode& table, const JsonNode& english)
{
    const std::vector<std::string> keys = english.Keys();
    // This refuses extra keys and Field below refuses absent ones, so both tables end up with the
    // same keys.
    table.RefuseUnknownKeys(keys);

    Engine::Locale locale{.Code = code};
    for (const std::string& key : keys)
    {
        const JsonNode text = table.Field(key);
        if (text.AsString().empty())
            text.Fail("must not be empty");
        if (Variables(text.AsString()) != Variables(english.Field(key).AsString()))
            text.Fail("must have the same {variables} as the English text");
        locale.Texts.emplace(key, text.AsString());
    }
    return locale;
}
}

std::vector<Engine::Locale> LoadLocales(const std::string& folder)
{
    const JsonNode english = LoadTable(folder, ENGLISH);
    std::vector<Engine::Locale> locales;
    // English is compared with itself here, which leaves only the check for empty texts to matter.
    locales.push_back(ReadLocale(ENGLISH, english, english));
    for (const std::string& code : TranslationCodes(folder))
        locales.push_back(ReadLocale(code, LoadTable(folder, code), english));
    return locales;
}
}
