/*
 * Runs a game frame by frame, scores what each watched frame does into a shared tally, and checks
 * the state, the shop and the screens after it. Step is the path that watched frames take; Launch
 * drives the game directly and then clears the checks that compare one frame with the next. Going
 * to the background stores a copy of the models in _saved, and Kill compares the relaunched game
 * with that copy, so one has to exist before Kill is called. The constructor sees to this with a
 * first visit to the background.
 */
#include "monkey/WatchedGame.h"

#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Models/ModelsFit.h"
#include "engine/canvas/Button.h"
#include "monkey/Damage.h"
#include "monkey/Shown.h"
#include "vesksaves/VeskSaver.h"

namespace Testing
{
using namespace Game;

namespace
{
constexpr int FRAMES_BETWEEN_SAVE_CHECKS = 16;

// The longest chain is an ad: it is watched, its offer is taken, and the reward is paid.
constexpr int FRAMES_TO_SETTLE = 3;

// The constructor changes the settings before it launches the game itself, so the harness must not
// start it on creation.
GameOptions Unstarted(GameOptions options)
{
    options.StartsAtOnce = false;
    return options;
}
}

WatchedGame::WatchedGame(const GameOptions& options, bool isTester, Tally& tally)
    : _game(Unstarted(options)), _tally(tally)
{
    _game.Settings.GameSettings.IsQA = isTester;
    _game.Settings.ModulesSettings.IsAnalyticsProduction = true;
    Launch();
    WaitForSplash();
    VisitBackground();
}

void WatchedGame::Step(float delta)
{
    // Created before the step and added after it, so that the frame's changes fall in between.
    const FrameScore score(_game);
    ++_framesCount;
    _game.Delta = delta;
    _game.Step();
    score.AddTo(_tally);

    CheckState(_game);
    CheckShop(_game);
    _checks.Panels.Run(_game);
    _checks.Workshop.Run(_game);
    _checks.Offers.Run(_game);
    if (_framesCount % FRAMES_BETWEEN_SAVE_CHECKS == 0)
        CheckSaveIsSound(_game);
}

void WatchedGame::VisitBackground()
{
    _game.Runtime().GoToBackground();
    // Copied before the return to the foreground, which could already change the models.
    _saved = _game.Ctx().Models();
    _game.Runtime().ReturnToForeground();
    _checks = {};
    ++_tally["backgrounds"];
}

void WatchedGame::Restart()
{
    _game.Runtime().GoToBackground();
    _saved = _game.Ctx().Models();
    _game.Quit();
    Kill();
}

void WatchedGame::Kill()
{
    Launch();
    // Must come before the splash is waited out: those frames let time pass, while this comparison
    // uses frames of zero length.
    ExpectSavedGame();
    WaitForSplash();
    ++_tally["restarts"];
}

void WatchedGame::RestartDamaged(Engine::IRandom& random)
{
    ModelsCtx save = _game.Ctx().Models();
    Damage(save, _game.Configs(), random);
    Expect(_game.Ctx().Saver().SaveMain(save), "the damaged save could not be written");
    // Runs after the damaged save is written, so only the local copy is fitted; its Mh is what the
    // loaded game must match below. A save with several repairs still counts as one.
    _tally["repaired-saves"] += !FitToContent(save, _game.Configs()).empty();

    // Each repair is logged as an error, but there must be no exception.
    _game.AllowsFailures = true;
    Launch();
    _game.AllowsFailures = false;
    if (const auto& exceptions = _game.Services.CrashReporter.Fatals; !exceptions.empty())
        throw std::runtime_error("a damaged save stopped the game: " + exceptions.front());
    Expect(_game.Model().Mh == save.Game->Mh && !_game.Ctx().IsNewGame(), "a damaged save was not loaded");
    WaitForSplash();
    // Replaces _saved, which still describes the game before the damage and would fail the next
    // Kill.
    VisitBackground();
}

void WatchedGame::Probe(Engine::Node& button)
{
    // The button may be destroyed during the still frames, so the reference is used only once this
    // shows that it is alive.
    const std::weak_ptr<Engine::Node> alive = button.Weak();
    StepStill();
    if (alive.expired() || !IsSeen(button))
        return;

    // The pair holds a copy of the model, so before keeps the old values while the game goes on.
    const auto state = [this] { return std::pair(_game.Model(), _game.Service<FastOffersService>().FindApplying()); };
    const auto before = state();
    const std::string path = PathOf(button);
    auto& handler = *button.Find<Engine::Button>();
    const bool looksEnabled = handler.IsInteractable();
    // Enabled just for the click, so that the handler of a disabled button runs too; its look is
    // then put back.
    handler.SetInteractable(true);
    handler.OnClick({});
    handler.SetInteractable(looksEnabled);
    StepStill();
    if ((state() != before) != looksEnabled)
        throw std::runtime_error(path +
                                 (looksEnabled ? " looks enabled but does nothing" : " looks disabled but works"));
}

// Ends after the first frame of the simulation, in which no time has passed. The social SDK starts in the one before.
void WatchedGame::Launch()
{
    // The count is compared with its value before the launch, so the wait also works when the game
    // is launched again.
    const int launchesCount = _game.Services.Social.InitCount;
    _game.Delta = Engine::Time::MAX_DELTA;
    _game.Launch();
    _game.WaitUntil([&] {
        if (const Engine::Node* accept = TryFind(_game.Root(), "Accept"))
            _game.TapAt(accept->WorldBounds().Center());
        return _game.Services.Social.InitCount > launchesCount;
    });
    _checks = {};
    _game.Delta = 0;
    _game.Step();
}

void WatchedGame::ExpectSavedGame()
{
    StepStill();
    Expect(_game.Ctx().Models() == _saved, "a restart changed what was saved");
}

void WatchedGame::WaitForSplash()
{
    while (TryFind(_game.Root(), "LoadingSplash"))
        Step(Engine::Time::MAX_DELTA);
}

void WatchedGame::StepStill()
{
    for (int i = 0; i < FRAMES_TO_SETTLE; ++i)
        Step(0);
}
}
