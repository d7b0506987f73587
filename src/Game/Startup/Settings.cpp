/*
 * Reads settings.json into the described structs, checks the log interval and turns the two
 * document links into a form that can be opened. The first fault ends the load with a ContentError
 * that names the file and the field.
 */
#include "Game/Startup/Settings.h"

#include "Game/Configs/Loading/JsonReader.h"

#include <boost/describe/class.hpp>

#include <filesystem>

namespace Game::inline Startup
{
// These lists are what reflection sees of each struct, so a new field must be added here as well
// as in the header.
BOOST_DESCRIBE_STRUCT(GameSettings, (), (IsSavesOn, IsQA))
BOOST_DESCRIBE_STRUCT(LoggerSettings, (), (MinimalLogType, IsWriteIntoFile, WriteIntoFileInterval))
BOOST_DESCRIBE_STRUCT(ModulesSettings, (),
                      (ForceTester, IsAnalyticsDummyOn, IsAnalyticsProduction, ModulesLogLevel, DtdLogLevel))
BOOST_DESCRIBE_STRUCT(Endpoints, (), (CountryLookup, TesterCheck))
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (GameSettings, LoggerSettings, ModulesSettings, Endpoints, AllowedLangs, UrlTerms, UrlPolicy,
                       DtdAppKey))

namespace
{
std::string ResolveLink(const std::string& link, const std::string& assetsFolder, const ContentPlace& place)
{
    // Web addresses pass through unchanged, and nothing checks that they can be reached.
    if (link.find("://") != std::string::npos)
        return link;

    const std::filesystem::path document = std::filesystem::absolute(assetsFolder) / link;
    // With an error code, a failed lookup gives false instead of a filesystem exception, so it
    // ends in the same ContentError. A folder is refused too, and so is an empty link, which
    // resolves to the assets folder.
    if (std::error_code ignored; !std::filesystem::is_regular_file(document, ignored))
        throw ContentError(place, "there is no document \"" + link + '"');
    return document;
}
}

Settings LoadSettings(const std::string& assetsFolder)
{
    const std::string file = assetsFolder + "/settings.json";
    auto settings = ReadJsonFile<Settings>(file);
    // Zero is accepted.
    if (settings.LoggerSettings.WriteIntoFileInterval < 0)
        throw ContentError({file, "LoggerSettings.WriteIntoFileInterval"}, "must not be negative");

    settings.UrlTerms = ResolveLink(settings.UrlTerms, assetsFolder, {file, "UrlTerms"});
    settings.UrlPolicy = ResolveLink(settings.UrlPolicy, assetsFolder, {file, "UrlPolicy"});
    return settings;
}
}
