/*
 * Connects the service modules to the engine, the settings and the logger. The two Retrieve
 * coroutines share one pattern: build a detector from EnvironmentFor, begin the detection with a
 * time limit, await its end and hand back the outcome. CreateAnalyticsManager takes the tester
 * flag as an argument, so the caller must have that answer before it builds the analytics.
 */
#include "Game/Startup/ModulesSetup.h"

#include "Game/Globals/Analytics/AnalyticsManager.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Cultures/CulturesManager.h"
#include "modules/TesterDetection/TesterDetector.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

namespace Game::inline Startup
{
using TamrelModules::CulturesManager;
using TamrelModules::ModulesLogger;
using TamrelModules::ProgressCallback;
using VeskDebugConsole::VeskLogger;

namespace
{
constexpr float CULTURES_TIMEOUT_SECS = 3;
constexpr float TESTER_TIMEOUT_SECS = 1;
}

void ModulesSetup::InitLogger()
{
    using Tag = TamrelModules::ELogTag;
    // Call this once, because each call adds five more subscriptions to _logRoutes.
    ModulesLogger::Init(_settings.ModulesSettings.ModulesLogLevel);
    _logRoutes.push_back(ModulesLogger::EvVerbose.Subscribe(&VeskLogger::Verb<Tag>));
    _logRoutes.push_back(ModulesLogger::EvLogInfo.Subscribe(&VeskLogger::Info<Tag>));
    _logRoutes.push_back(ModulesLogger::EvLogWarning.Subscribe(&VeskLogger::Warn<Tag>));
    _logRoutes.push_back(ModulesLogger::EvLogError.Subscribe(&VeskLogger::Err<Tag>));
    // Dummy messages have no level of their own and arrive as Info, like those of EvLogInfo.
    _logRoutes.push_back(ModulesLogger::EvLogDummy.Subscribe(&VeskLogger::Info<Tag>));
}

// The coroutine reads members through this, so the ModulesSetup must stay alive until the task
// ends. The manager is handed over only after its detection has ended.
Engine::Task<std::unique_ptr<CulturesManager>> ModulesSetup::RetrieveCultures(ProgressCallback cbProgress) const
{
    auto cultures = std::make_unique<CulturesManager>(EnvironmentFor(_settings.Endpoints.CountryLookup));
    cultures->BeginDetection(CULTURES_TIMEOUT_SECS);
    Engine::Task<> detection = cultures->WaitDetectionEndAsync(cbProgress);
    co_await detection;
    co_return cultures;
}

Engine::Task<bool> ModulesSetup::RetrieveIsTester(ProgressCallback cbProgress) const
{
    // The detector lives in the coroutine's frame, so it survives the suspension below and is
    // destroyed when the task finishes.
    TamrelModules::TesterDetector detector(EnvironmentFor(_settings.Endpoints.TesterCheck));
    detector.BeginDetection(_settings.ModulesSettings.ForceTester, TESTER_TIMEOUT_SECS);
    Engine::Task<> detection = detector.WaitDetectionEndAsync(cbProgress);
    co_await detection;
    // Read after the wait, when the detection has ended. Any status other than Tester yields
    // false.
    co_return detector.Status() == TamrelModules::ETesterStatus::Tester;
}

std::unique_ptr<AnalyticsManager> ModulesSetup::CreateAnalyticsManager(bool isTester,
                                                                       const std::string& gameVersion) const
{
    auto manager = std::make_unique<AnalyticsManager>(TamrelModules::AnalyticsEnvironment{
        _engine.Scheduler, _engine.Preferences, _engine.Device, _services.Dtd, _services.Firebase, gameVersion});
    // The dummy and Dtd have separate switches, so turning one on does not turn the other off.
    manager->Init({.IsTester = isTester,
                   .IsDummyOn = _settings.ModulesSettings.IsAnalyticsDummyOn,
                   .IsDtdOn = _settings.ModulesSettings.IsAnalyticsProduction,
                   .DtdLogLevel = _settings.ModulesSettings.DtdLogLevel,
                   .DtdAppKey = _settings.DtdAppKey});
    _services.Social.Init();
    return manager;
}

// Both detections get the same engine facilities and HTTP service, and differ only in the
// endpoint.
TamrelModules::DetectionEnvironment ModulesSetup::EnvironmentFor(const std::string& endpoint) const
{
    return {_engine.Scheduler, _engine.Preferences, _engine.Device, _services.Http, endpoint};
}
}
