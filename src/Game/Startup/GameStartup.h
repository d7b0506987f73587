/*
 * Declares the component that owns the start-up tasks and the state they share. Its callbacks are
 * private overrides, so the engine drives it through the base class and other code just constructs
 * it.
 */
#pragma once

#include "Game/Startup/ModulesSetup.h"
#include "engine/scene/Component.h"

namespace Game
{
inline namespace Contexts
{
class GameCtx;
}
inline namespace Globals
{
inline namespace Debugging
{
class BugCatcher;
}
}
inline namespace UI
{
inline namespace Splashes
{
class UiLoadingSplash;
class UiPrivacyPolicySplash;
}
}
}

namespace Game::inline Startup
{
class QaSetup;
struct LoadedModels;

// Brings the game up behind the loading splash, then runs it frame by frame and saves it on the way out.
class GameStartup final : public Engine::Behaviour
{
public:
    struct Refs
    {
        const Startup::Settings& Settings;
        TamrelModules::HostServices Services;
        std::string DataFolder;
        std::string GameVersion;
        GameCtx& Ctx;
        Startup::QaSetup& QaSetup;
        UiLoadingSplash& LoadingSplash;
        UiPrivacyPolicySplash& PrivacySplash;
        Game::BugCatcher& BugCatcher;
    };

    GameStartup(Engine::Node& node, Refs refs);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnBackground() override;
    void OnReturn() override;
    void OnQuit() override;

    Engine::Task<> RunSequence();
    void SetupLogger();
    Engine::Task<> SetupLanguage();
    Engine::Task<> DetectTester();
    void LoadGame();
    void ReportLaunch(const LoadedModels& loaded);
    void SetCrashKeys();
    Engine::Task<> AsyncSetCrashKeyDtdId();
    void InitGame();
    void Save();
    void CreditOrderedRewards();

    // Must stay above _modulesSetup, which is built from it in declaration order.
    Refs _refs;
    Engine::Subscription _loggerScope;
    ModulesSetup _modulesSetup;
    // Shared by the language and tester steps, which run one after the other; each assignment
    // replaces the previous listener.
    TamrelModules::ProgressListener _detectionProgress;
    Engine::Task<> _sequence;
    Engine::Task<> _dtdIdPolling;
    // Set once, at the end of InitGame, and never cleared.
    bool _isInited = false;
    bool _hasSaveFailed = false;
};
}
