/*
 * Runs the start-up as one coroutine: logger and screen, language, privacy, tester check, then
 * loading and initialising the game. Each step puts its result into GameCtx, where later steps
 * read it, so their order matters. _isInited opens the gate at the very end; until then the frame,
 * background and return callbacks leave the game alone. Going to the background credits pending
 * rewards and saves, and quitting repeats a save that failed.
 */
#include "Game/Startup/GameStartup.h"

#include "Game/Features/Rewards/RewardsCommands.h"
#include "Game/Globals/Analytics/AnalyticsManager.h"
#include "Game/Globals/Debugging/BugCatcher.h"
#include "Game/Globals/ScreenScaling/ScreenScaler.h"
#include "Game/Startup/GameCtx.h"
#include "Game/Startup/LangSetup.h"
#include "Game/Startup/QaSetup.h"
#include "Game/Startup/SavesSetup.h"
#include "Game/Startup/VeskCtx.h"
#include "Game/UI/Splashes/UiLoadingSplash.h"
#include "Game/UI/Splashes/UiPrivacyPolicySplash.h"
#include "Game/UI/UiCtx.h"
#include "Game/World/WorldCtx.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"
#include "modules/Cultures/CulturesManager.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

namespace Game::inline Startup
{
using VeskDebugConsole::VeskLogger;
using EGameAction = AnalyticsManager::EGameAction;

namespace
{
constexpr int FRAME_RATE = 60;
constexpr float SPLASH_HIDE_DELAY_SECS = 0.1f;
constexpr float DTD_ID_POLL_SECS = 0.1f;
constexpr float DTD_ID_TIMEOUT_SECS = 10;
constexpr char UNDEFINED[] = "undef";

// An error is both reported and added as a log line; other types just become lines. Tag "Saves"
// with message "bad" is reported as "[Saves] bad", and the line has the type in brackets before
// it.
void ForwardToCrashReport(TamrelModules::ICrashReporter& reporter, const VeskDebugConsole::LogItem& item)
{
    const std::string text = '[' + item.Tag + "] " + item.Msg;
    if (item.Type == VeskDebugConsole::ELogType::Error)
        reporter.ReportNonFatal(text);
    reporter.AddLogLine('[' + Engine::EnumName(item.Type) + ']' + text);
}
}

// The parameter is moved from first, so the modules are set up from _refs and not from it.
GameStartup::GameStartup(Engine::Node& node, Refs refs)
    : Behaviour(node), _refs(std::move(refs)), _modulesSetup(_refs.Settings, GetFacilities(), _refs.Services)
{
}

void GameStartup::OnStart()
{
    _sequence = GetFacilities().Scheduler.Watch(RunSequence());
}

void GameStartup::OnFrame()
{
    // Vesk() would throw before the sequence has set it, and its systems must not run before
    // InitGame has initialised them.
    if (_isInited)
        _refs.Ctx.Vesk().Run();
}

void GameStartup::OnBackground()
{
    if (_isInited)
    {
        // Whatever goes wrong before it, the save is still written.
        Engine::Log& log = GetFacilities().Log;
        // Comes before the save so that the credited money is written with the rest of the models.
        log.Guard([this] { CreditOrderedRewards(); });
        log.Guard([this] { _refs.Ctx.AnalyticsManager().LogGameAction(EGameAction::Pause); });
        if (_refs.Settings.GameSettings.IsSavesOn)
            Save();
    }
    VeskLogger::SaveToFile();
}

void GameStartup::OnReturn()
{
    if (_isInited)
        _refs.Ctx.AnalyticsManager().LogGameAction(EGameAction::Resume);
}

// A game that sat in the background with a failed save gets its last chance here.
void GameStartup::OnQuit()
{
    // The flag is set by a failed Save alone, and that first call is made with the game
    // initialised and saves switched on. Neither needs checking again here.
    if (!_hasSaveFailed)
        return;

    Save();
    VeskLogger::SaveToFile();
}

Engine::Task<> GameStartup::RunSequence()
{
    GetFacilities().Time.SetTargetFrameRate(FRAME_RATE);
    _refs.BugCatcher.Init(*this);
    SetupLogger();
    _modulesSetup.InitLogger();
    co_await _refs.Ctx.ScreenScaler().CrInitAndScale();

    // Created early but initialised in InitGame, when the models its context offers are there.
    _refs.Ctx.SetVesk(std::make_unique<VeskCtx>());
    if (_refs.Settings.GameSettings.IsQA)
        _refs.QaSetup.Setup();

    UiLoadingSplash& splash = _refs.LoadingSplash;
    splash.Show();
    splash.SetProgress(0);
    // The language is set before the privacy splash appears, and the tester check waits until that
    // splash is done.
    co_await SetupLanguage();
    co_await _refs.PrivacySplash.Show();
    splash.SetProgress(0.2f);
    co_await DetectTester();
    splash.SetProgress(0.4f);

    // Nothing is awaited from here on, so loading and initialising finish in one go and no frame
    // sees a half-built game.
    LoadGame();
    SetCrashKeys();
    InitGame();
    splash.StartDelayedHide(SPLASH_HIDE_DELAY_SECS);
}

void GameStartup::SetupLogger()
{
    const LoggerSettings& settings = _refs.Settings.LoggerSettings;
    // One custom listener is reserved here, and slot 0 is filled with it below.
    _loggerScope = VeskLogger::Init({.MinimalLogType = settings.MinimalLogType,
                                     .IsWriteIntoFile = settings.IsWriteIntoFile,
                                     .WriteIntoFileInterval = settings.WriteIntoFileInterval,
                                     .CustomListenersCount = 1},
                                    GetFacilities().Log, GetFacilities().Scheduler, _refs.DataFolder);

    TamrelModules::ICrashReporter& reporter = _refs.Services.CrashReporter;
    VeskLogger::SetCustomListener(0, [&reporter](const auto& item) { ForwardToCrashReport(reporter, item); });
    reporter.ReportUncaughtAsFatal(GetFacilities().Log);
}

Engine::Task<> GameStartup::SetupLanguage()
{
    // Maps progress from 0..1 to 0.1..0.2 on the splash, so half-way shows 0.15. The listener is a
    // member so that it outlives this call's suspensions.
    _detectionProgress =
        TamrelModules::ProgressListener([this](float p) { _refs.LoadingSplash.SetProgress(p / 10 + 0.1f); });
    auto retrieval = _modulesSetup.RetrieveCultures(_detectionProgress.Callback());
    auto cultures = co_await retrieval;
    _refs.Ctx.SetCulturesManager(std::move(cultures));
    LangSetup(GetFacilities().Localization, _refs.Settings.AllowedLangs).Setup(_refs.Ctx.CulturesManager());
}

Engine::Task<> GameStartup::DetectTester()
{
    // Takes the bar from 0.2 to 0.4, so half-way shows 0.3. Assigning it also drops the language
    // step's listener.
    _detectionProgress =
        TamrelModules::ProgressListener([this](float p) { _refs.LoadingSplash.SetProgress(p / 5 + 0.2f); });
    auto retrieval = _modulesSetup.RetrieveIsTester(_detectionProgress.Callback());
    _refs.Ctx.SetTester(co_await retrieval);

    // The filler's last calls come late, and would turn the splash back.
    _detectionProgress = {};
}

void GameStartup::LoadGame()
{
    GameCtx& ctx = _refs.Ctx;
    // The saver must be set first, as loading the models reads it back from the context.
    ctx.SetSaver(SavesSetup::BuildSaver(_refs.DataFolder, GetFacilities().Preferences, GetFacilities().Device));
    const LoadedModels loaded = SavesSetup::LoadOrCreateModel(_refs.Settings.GameSettings.IsSavesOn, ctx.Saver(),
                                                              ctx.Configs(), _refs.GameVersion);
    ctx.SetModels(loaded.Models, loaded.IsNewGame);
    _refs.LoadingSplash.SetProgress(0.6f);
    _refs.LoadingSplash.SetProgress(0.8f);

    // Needs the tester flag, which is why DetectTester runs before LoadGame.
    ctx.SetAnalyticsManager(_modulesSetup.CreateAnalyticsManager(ctx.IsTester(), _refs.GameVersion));
    ReportLaunch(loaded);
}

void GameStartup::ReportLaunch(const LoadedModels& loaded)
{
    AnalyticsManager& analytics = _refs.Ctx.AnalyticsManager();
    analytics.SetVersionAndAbMode(_refs.GameVersion, SavesSetup::BALANCE_VERSION);
    // A new game logs FirstLaunch and then Launch as well, so Launch counts every start that gets
    // this far.
    if (loaded.IsNewGame)
        analytics.LogGameAction(EGameAction::FirstLaunch);
    analytics.LogGameAction(EGameAction::Launch);

    if (loaded.PrevGameVersion != _refs.GameVersion)
        analytics.LogGameUpdate(loaded.PrevGameVersion, _refs.GameVersion);
    if (loaded.PrevBalanceVersion != SavesSetup::BALANCE_VERSION)
        analytics.LogGameBalanceUpdate(loaded.PrevBalanceVersion, SavesSetup::BALANCE_VERSION);

    if (loaded.IsSavesLost)
    {
        analytics.SetSavesLost();
        analytics.LogSavesLost(VeskSaves::ToString(loaded.Result));
    }
}

void GameStartup::SetCrashKeys()
{
    const std::string& lang = _refs.Ctx.CulturesManager().Lang();
    _refs.Services.CrashReporter.SetCustomKey("game_lang", lang.empty() ? UNDEFINED : lang);
    // Polled in a task of its own, so that the launch does not wait for the id.
    _dtdIdPolling = GetFacilities().Scheduler.Watch(AsyncSetCrashKeyDtdId());
}

Engine::Task<> GameStartup::AsyncSetCrashKeyDtdId()
{
    std::optional<std::string> id;
    // Waits before each query, so the first one comes after 0.1 seconds. It gives up after about a
    // hundred tries and the key becomes "undef". The count adds up the requested delays, not
    // measured time, so slow frames can stretch it past ten seconds.
    for (float waited = 0; !id && waited < DTD_ID_TIMEOUT_SECS; waited += DTD_ID_POLL_SECS)
    {
        co_await GetFacilities().Scheduler.Delay(DTD_ID_POLL_SECS);
        id = _refs.Ctx.AnalyticsManager().GetDtdUserId();
    }
    _refs.Services.CrashReporter.SetCustomKey("dtd_id", id.value_or(UNDEFINED));
}

void GameStartup::InitGame()
{
    GameCtx& ctx = _refs.Ctx;
    ctx.Ui().Init(ctx);
    ctx.World().Init(ctx);
    ctx.Vesk().Init(ctx, ctx);
    // The switch is just requested here and takes place on the next Run, which OnFrame makes once
    // _isInited is set.
    ctx.Vesk().RequestFeaturesGroupSwitchOnNextRun(static_cast<int>(EFeaturesGroupId::Main));
    _isInited = true;
}

void GameStartup::Save()
{
    // Overwritten by each attempt, so a later success clears an earlier failure.
    _hasSaveFailed = !_refs.Ctx.Saver().SaveMain(_refs.Ctx.Models());
}

// A reward waits a frame for its money, but what earned it has already left the models. No time passes in these
// steps. A game that the crash screen has stopped is never run again.
void GameStartup::CreditOrderedRewards()
{
    // A reference to the live signal, so the loop sees it change after each Run. With nothing
    // ordered, no extra Run happens; a disabled component ends the loop even with rewards left.
    const auto& ordered = _refs.Ctx.VeskPools().GetNfSignalRead<RewardGrantCmd>();
    while (IsEnabled() && !ordered.IsEmpty())
        _refs.Ctx.Vesk().Run();
}
}
