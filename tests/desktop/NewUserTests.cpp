#include "desktop/Look.h"
#include "desktop/RealGameTest.h"
#include "desktop/VirtualScreen.h"
#include "engine/render/Sdl.h"
#include "engine/world/Camera.h"

#include <SDL.h>

namespace Desktop
{
namespace
{
using Testing::Process;

constexpr Engine::PixelSize SCREEN{540, 960};

// The real program on a screen of its own. Its twin runs inside the test, makes the same moves, and so knows where to
// click and what to expect. Their luck differs, so only what does not depend on luck is looked at.
class NewUser : public RealGameTest
{
protected:
    // Longer than any animation.
    static constexpr float SETTLING_SECS = 4;
    static constexpr int MAX_TWIN_WAIT_SECS = 120;

    void StartGame() { _game.reset(new Process(Start({"--size", "540x960"}, _screen.Variables()))); }

    Game::ModelsCtx QuitGame()
    {
        _game->Signal(SIGTERM);
        EXPECT_EQ(_game->Wait(), 0) << _game->Errors();
        EXPECT_EQ(_game->Errors().find("[Exception]"), std::string::npos) << _game->Errors();
        return ReadSave(_data);
    }

    // A twin with a save is started; one without is only launched.
    void MakeTwin(const std::optional<Game::ModelsCtx>& save = {})
    {
        _twin.emplace(Testing::GameOptions{.Content = &Testing::ShippedContent(),
                                           .Save = save,
                                           .Screen = Engine::Vec2(SCREEN.Width, SCREEN.Height),
                                           .StartsAtOnce = save.has_value()});
        if (!save)
            _twin->Launch();
    }

    Engine::Node& AwaitInTwin(std::string_view name)
    {
        for (int secs = 0; secs < MAX_TWIN_WAIT_SECS && !Testing::TryFind(_twin->Root(), name); ++secs)
            _twin->Wait(1);
        _twin->Wait(SETTLING_SECS);
        return Testing::Find(_twin->Root(), name);
    }

    Look See(std::string_view name) { return Await(Look::Of(*_twin, AwaitInTwin(name))); }
    Look SeeCaption(std::string_view name) { return Await(Look::OfCaption(*_twin, AwaitInTwin(name))); }

    void Tap(std::string_view name)
    {
        const Engine::PixelRect area = SeeCaption(name).Area;
        _screen.Click((area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2);
        _twin->Tap(name);
    }

    // Clicks on the car until the money moves. A click waits for a new picture, so that none pile up in a slow game.
    void WashCar()
    {
        const Look noMoney = See("Ms");
        const auto& camera = *Testing::Find(_twin->Root(), "MainCamera").Find<Engine::Camera>();
        const Engine::Vec2 car = camera.WorldToScreen(Testing::Find(_twin->Root(), "Car").WorldPosition());

        std::optional<Engine::Bitmap> clickedOn;
        Await("the pay for a wash", [&] {
            const Engine::Bitmap seen = _screen.Read(Engine::PixelRect::Of(SCREEN));
            if (!noMoney.Matches(_screen.Read(noMoney.Area)))
                return true;
            if (seen != std::exchange(clickedOn, seen))
                _screen.Click(Engine::ToInt(car.x), SCREEN.Height - Engine::ToInt(car.y));
            return false;
        });

        for (int i = 0; i < _twin->Configs().Washing.TapsCountMax; ++i)
            _twin->TapAt(car);
    }

    // A switch to another program makes the game save. The next click brings it back.
    Game::ModelsCtx SwitchAway()
    {
        _screen.SwitchAwayFrom("Spanner Street");
        Await("the save that follows the loss of focus", [this] { return HasSave(_data); });
        return ReadSave(_data);
    }

    std::optional<Testing::GameHarness> _twin;

private:
    Look Await(Look look)
    {
        Await(look.Name, [&] { return look.Matches(_screen.Read(look.Area)); });
        return look;
    }

    void Await(const std::string& what, const std::function<bool()>& hasCome)
    {
        if (Process::WaitUntil([&] { return _game->HasEnded() || hasCome(); }) && !_game->HasEnded())
            return;

        const std::string path = SPANNER_BUILD_DIR "/new-user-failure.bmp";
        Engine::Bitmap seen = _screen.Read(Engine::PixelRect::Of(SCREEN));
        SDL_SaveBMP(Engine::Sdl::SurfaceOver(seen).get(), path.c_str());
        throw std::runtime_error("waited in vain for " + what + "; the screen is in " + path + ", and the game " +
                                 (_game->HasEnded() ? "has ended" : "still runs") + ":\n" + _game->Errors());
    }

    const std::string _data = _home / ".local/share/spanner-street";
    VirtualScreen _screen{SCREEN};
    std::unique_ptr<Process> _game;
};

TEST_F(NewUser, WashesRepairsQuitsAndComesBackToTheSameGame)
{
    StartGame();
    MakeTwin();
    Tap("Accept");

    WashCar();
    See("Ms");

    Tap("PendedOrdersToggle");
    Tap("Take");
    Tap("ActiveOrdersToggle");
    SeeCaption("Repair");

    // The twin takes over the order that luck has dealt, to learn what it pays.
    const Game::ModelsCtx taken = SwitchAway();
    ASSERT_EQ(taken.Game->Ms, _twin->Model().Ms);
    ASSERT_EQ(taken.Game->Orders.ActiveOrders.size(), 1u);
    const float earnedMs = taken.Game->Ms + taken.Game->Orders.ActiveOrders.front().RewardMs;
    MakeTwin(taken);
    _twin->Tap("ActiveOrdersToggle");

    Tap("Repair");
    SeeCaption("EmptyHint");
    See("Ms");

    // A second order is left in the garage overnight.
    Tap("PendedOrdersToggle");
    Tap("Take");
    Tap("ActiveOrdersToggle");
    See("FreeSlots");
    const Game::ModelsCtx left = QuitGame();
    ASSERT_EQ(left.Game->Ms, earnedMs);
    ASSERT_EQ(left.Game->Orders.ActiveOrders.size(), 1u);

    // The privacy dialog would hide all of this.
    StartGame();
    MakeTwin(left);
    See("Ms");
    Tap("ActiveOrdersToggle");
    See("Order");
    const Game::ModelsCtx found = QuitGame();
    EXPECT_EQ(found.Game->Ms, left.Game->Ms);
    EXPECT_EQ(found.Game->Orders.ActiveOrders, left.Game->Orders.ActiveOrders);
    EXPECT_EQ(found.Game->Storage, left.Game->Storage);
}
}
}
