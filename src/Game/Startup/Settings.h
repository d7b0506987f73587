#pragma once

#include "modules/Common/Logs/ELogLevel.h"
#include "veskdebugconsole/Logger/ELogType.h"

#include <string>
#include <vector>

namespace Game::inline Startup
{
// The game's own switches.
struct GameSettings
{
    bool IsSavesOn = false;
    bool IsQA = false;
};

// What is logged, and where.
struct LoggerSettings
{
    VeskDebugConsole::ELogType MinimalLogType{};
    bool IsWriteIntoFile = false;
    float WriteIntoFileInterval = 0;
};

// The switches of the service modules.
struct ModulesSettings
{
    bool ForceTester = false;
    bool IsAnalyticsDummyOn = false;
    bool IsAnalyticsProduction = false;
    TamrelModules::ELogLevel ModulesLogLevel{};
    TamrelModules::ELogLevel DtdLogLevel{};
};

// The base addresses of the remote services. An empty one is never asked.
struct Endpoints
{
    std::string CountryLookup;
    std::string TesterCheck;
};

// The content of settings.json.
struct Settings
{
    Startup::GameSettings GameSettings;
    Startup::LoggerSettings LoggerSettings;
    Startup::ModulesSettings ModulesSettings;
    Startup::Endpoints Endpoints;
    std::vector<std::string> AllowedLangs;

    // Each is a web address, or a file that the settings name from the assets folder and that is absolute here.
    std::string UrlTerms;
    std::string UrlPolicy;

    std::string DtdAppKey;
};

// Throws a ContentError for the first fault.
Settings LoadSettings(const std::string& assetsFolder);
}
