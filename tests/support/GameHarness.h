#pragma once

#include "Game/Startup/Application.h"
#include "Game/Startup/GameCtx.h"
#include "Game/Startup/VeskCtx.h"
#include "Game/UI/UiCtx.h"
#include "engine/core/Random.h"
#include "support/FakeDevice.h"
#include "support/FakeServices.h"
#include "support/FixtureContent.h"
#include "support/Sight.h"
#include "support/TempFolder.h"

#include <functional>
#include <optional>

namespace Engine
{
class Fonts;
}

namespace Testing
{
const Game::Content& ShippedContent();
const Engine::Fonts& ShippedFonts();

// What a harness is set up with.
struct GameOptions
{
    const Game::Content* Content = &FixtureContent();

    // Written to the save file before the first launch; see SaveAt.
    std::optional<Game::ModelsCtx> Save;

    std::string Language = "en";
    Engine::Vec2 Screen{540, 960};
    std::uint64_t Seed = 1;

    // The length of a frame, in seconds.
    float Delta = 1.0f / 60;

    // Off for a test that changes the settings or the fakes first, or that watches the start-up itself.
    bool StartsAtOnce = true;
};

// The real game without a window: a stepped clock, a fixed seed, a fake phone and a data folder of its own.
// Whatever goes wrong is thrown, also an exception or an error that reaches the engine's log.
class GameHarness
{
public:
    static constexpr const char* VERSION = "9.9";

    explicit GameHarness(const GameOptions& options = {});

    // Launch only creates the game. Start also accepts the privacy dialog and steps until the splash is gone.
    void Launch();
    void Start();
    void Quit();
    void Restart();

    void Step(int frames = 1);
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, float maxSeconds = 120);

    Engine::Runtime& Runtime() const { return _app->GetRuntime(); }
    const Engine::Facilities& Facilities() const { return Runtime().GetFacilities(); }
    Engine::Node& Root() const { return Runtime().GetScene().Root(); }
    Game::GameCtx& Ctx() const { return _app->Ctx(); }
    const Game::ConfigsCtx& Configs() const { return _content.Configs; }
    Game::ModelGame& Model() const { return Ctx().Models().Game.value(); }

    template <typename T>
    T& Service() const
    {
        return Ctx().Vesk().Services().Get<T>();
    }

    template <typename T>
    T& Screen() const
    {
        return Ctx().Ui().GetScreen<T>();
    }

    template <typename T>
    T& Panel() const
    {
        return Ctx().Ui().GetPanel<T>();
    }

    // A new signal to fill in, written between frames as a widget would.
    template <typename T>
    T& Send() const
    {
        if constexpr (std::is_base_of_v<Vesk::IVeskEntryNfSignal, T>)
            return Ctx().VeskPools().GetNfSignalWrite<T>().AddNf();
        else
            return Ctx().VeskPools().GetSignalWrite<T>().Add();
    }

    // Changes the money through its service, and steps a frame.
    void SetMoney(float ms, std::optional<int> mh = {});

    // A press and a release at a point of the screen, and the one frame that handles them.
    void TapAt(Engine::Vec2 pixel);

    // Taps the middle of a node, which nothing may cover, and steps until a screen that it asks for is shown.
    void Tap(const Engine::Node& node);
    void Tap(std::string_view name) { Tap(Find(Root(), name)); }
    bool CanReach(const Engine::Node& node) const;

    // Drags in even steps and lets go; a finger that rests first leaves a list without inertia.
    void Drag(Engine::Vec2 fromPixel, Engine::Vec2 toPixel, int frames = 10, bool restsFirst = true);

    // Drags the list that holds the node until the node's middle is well inside it.
    void ScrollTo(Engine::Node& node);

    void SaveScreenshot(const std::string& path) const;

    TempFolder Folder;
    FakeDisplay Display;
    FakeDevice Device;
    FakeServices Services;
    Game::Settings Settings;
    float Delta;

    // The engine's log. With AllowsFailures, its exceptions and errors are not thrown.
    std::ostringstream Output;
    bool AllowsFailures = false;

private:
    void WriteSave(const Game::ModelsCtx& save);
    void ThrowFailure();

    const Game::Content& _content;
    Engine::Random _random;
    Engine::Log _log{Output};
    std::optional<std::string> _failure;
    Engine::Subscription _watchingLog;
    std::unique_ptr<Game::Application> _app;
};
}
