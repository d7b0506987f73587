/*
 * Drives a whole game from a test, one frame at a time. Input and signals are queued between
 * frames, and Step then runs the frame and throws the first error that the log subscription
 * caught. Waiting, tapping, dragging and starting all go through Step, so a failure surfaces in
 * the frame where it happened. A save has to be written before Launch, which builds the
 * application on the harness's folder and fakes.
 */
#include "support/GameHarness.h"

#include "Game/Features/Money/MoneyService.h"
#include "Game/Startup/SavesSetup.h"
#include "Game/UI/Common/Scroll/UiScrollView.h"
#include "engine/render/Fonts.h"
#include "engine/render/OffscreenTarget.h"

#include <utility>

namespace Testing
{
using Engine::Node;
using Engine::Vec2;
using EAction = Engine::Input::EPointerAction;

namespace
{
// A tap's command is read in its own frame. That may ask for a screen, which is shown in the next.
constexpr int FRAMES_AFTER_TAP = 2;

// Climbs to the nearest ancestor for which Find gives a scroll view; null when the node is in no
// list.
const Node* ListAround(const Node& node)
{
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (above->Find<Game::UiScrollView>())
            return above;
    return nullptr;
}
}

const Game::Content& ShippedContent()
{
    // Loaded once, at the first call, and shared by all harnesses, which keep a reference to it.
    static const Game::Content content = Game::LoadContent(SPANNER_ASSETS_DIR);
    return content;
}

const Engine::Fonts& ShippedFonts()
{
    static const Engine::Fonts fonts(SPANNER_FONTS_DIR);
    return fonts;
}

GameHarness::GameHarness(const GameOptions& options)
    : Settings(Game::LoadSettings(SPANNER_ASSETS_DIR)), Delta(options.Delta), _content(*options.Content),
      _random(options.Seed)
{
    Display.Pixels = options.Screen;
    Device.LanguageCode = options.Language;
    // Subscribed before the start, so that errors during start-up are caught too.
    _watchingLog = _log.EvMessage.Subscribe([this](const Engine::LogMessage& message) {
        // Only the first failure is kept, as later ones often follow from it.
        if (message.Kind >= Engine::ELogKind::Error && !AllowsFailures && !_failure)
            _failure = message.Text + '\n' + message.StackTrace;
    });

    if (options.Save)
        WriteSave(*options.Save);
    if (options.StartsAtOnce)
        Start();
}

void GameHarness::Launch()
{
    // The old game must be gone before the new one is built on the same folder; assigning alone
    // would destroy it only afterwards.
    _app.reset();
    const Engine::Host host{Display, Device, ShippedFonts(), _random, _log, Folder.Path()};
    _app = std::make_unique<Game::Application>(host, Services.Host(), Settings, _content, VERSION);
}

void GameHarness::Start()
{
    Launch();
    WaitUntil([this] {
        // Looked for anew at each check, because the dialog may appear late, or not at all if it
        // was accepted before.
        if (const Node* accept = TryFind(Root(), "Accept"))
            TapAt(accept->WorldBounds().Center());
        return !TryFind(Root(), "LoadingSplash");
    });
}

void GameHarness::Quit()
{
    Runtime().Quit();
    _app.reset();
    // Comes last, so that errors logged while the game shuts down are thrown as well.
    ThrowFailure();
}

void GameHarness::Restart()
{
    Quit();
    Start();
}

void GameHarness::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        Runtime().Step(Delta);
        ThrowFailure();
    }
}

void GameHarness::Wait(float seconds)
{
    // Rounds up to whole frames: 0.02 seconds at 60 frames per second take two. Delta must be
    // above zero.
    Step(Engine::CeilToInt(seconds / Delta));
}

void GameHarness::WaitUntil(const std::function<bool()>& condition, float maxSeconds)
{
    // The condition is checked before the first step, so one that already holds costs no frame.
    // The limit counts game time, not real time.
    for (float waited = 0; !condition(); waited += Delta)
    {
        if (waited > maxSeconds)
            throw std::runtime_error("what the test waits for has not come");
        Step();
    }
}

void GameHarness::SetMoney(float ms, std::optional<int> mh)
{
    auto& money = Service<Game::MoneyService>();
    Vesk::VeskPoolsContext& pools = Ctx().VeskPools();
    // The service takes a change and not a total: holding 100 and asked for 150, it gets 50.
    money.ChangeMs(ms - money.Ms(), Game::ESource::Qa, pools.GetSignalWrite<Game::MsChangedEv>());
    if (mh)
        money.ChangeMh(*mh - money.Mh(), Game::ESource::Qa, pools.GetSignalWrite<Game::MhChangedEv>());
    Step();
}

void GameHarness::TapAt(Vec2 pixel)
{
    // Both are queued before the step, so one frame handles the whole tap.
    Facilities().Input.QueuePointer(EAction::Press, pixel);
    Facilities().Input.QueuePointer(EAction::Release, pixel);
    Step();
}

void GameHarness::Tap(const Node& node)
{
    if (!CanReach(node))
        throw std::runtime_error("a tap cannot reach " + PathOf(node));

    TapAt(node.WorldBounds().Center());
    Step(FRAMES_AFTER_TAP);
}

bool GameHarness::CanReach(const Node& node) const
{
    // The topmost hit may be a label or picture inside the node, so its ancestors are searched
    // too. A covering node from another branch never leads up to this one.
    const Node* hit = Runtime().GetScene().HitTest(node.WorldBounds().Center());
    while (hit && hit != &node)
        hit = hit->Parent();
    return hit != nullptr;
}

void GameHarness::Drag(Vec2 fromPixel, Vec2 toPixel, int frames, bool restsFirst)
{
    Engine::Input& input = Facilities().Input;
    input.QueuePointer(EAction::Press, fromPixel);
    Step();
    for (int i = 1; i <= frames; ++i)
    {
        // With four frames the finger is at 25%, 50%, 75% and 100% of the way.
        input.QueuePointer(EAction::Move, fromPixel + (toPixel - fromPixel) * (static_cast<float>(i) / frames));
        Step();
    }
    // One frame without movement before the release brings the finger to rest.
    Step(restsFirst ? 1 : 0);
    input.QueuePointer(EAction::Release, toPixel);
    Step();
}

void GameHarness::ScrollTo(Node& node)
{
    constexpr int MAX_DRAGS = 20;
    const Node* list = ListAround(node);
    // Stepping may destroy the node while the list scrolls, so this is checked before the node is
    // touched again.
    const std::weak_ptr<Node> alive = node.Weak();
    for (int i = 0; list && i < MAX_DRAGS && !alive.expired() && IsSeen(node); ++i)
    {
        const Engine::Rect view = list->WorldBounds();
        const float offset = view.Center().y - node.WorldBounds().Center().y;
        // Close enough when the middles are less than 48% of the height apart: under 240 pixels in
        // a view 500 high.
        if (std::abs(offset) < view.Size.y * 0.48f)
            return;

        // Drags half the view's height around its middle, in the direction of the offset, so the
        // node moves towards the centre.
        const Vec2 half{0, std::copysign(view.Size.y / 4, offset)};
        Drag(view.Center() - half, view.Center() + half, 4);
        Wait(0.35f);
    }
}

void GameHarness::SaveScreenshot(const std::string& path) const
{
    // Draws the scene as the last frame left it; after a change of Display.Pixels, step first.
    Engine::DrawList commands;
    Runtime().GetScene().Draw(commands);
    Engine::OffscreenTarget target({Engine::ToInt(Display.Pixels.x), Engine::ToInt(Display.Pixels.y)},
                                   SPANNER_ASSETS_DIR, ShippedFonts());
    target.Draw(commands);
    target.SavePng(path);
}

void GameHarness::WriteSave(const Game::ModelsCtx& save)
{
    Engine::Preferences preferences(Folder / "prefs.json", _log);
    if (!Game::SavesSetup::BuildSaver(Folder.Path(), preferences, Device)->SaveMain(save))
        throw std::runtime_error("the test's save could not be written");
}

void GameHarness::ThrowFailure()
{
    // Taking the failure clears it, so it is thrown once and the next one can be recorded.
    if (const auto failure = std::exchange(_failure, std::nullopt))
        throw std::runtime_error("the game failed: " + *failure);
}
}
