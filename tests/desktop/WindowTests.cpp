/*
 * Drives a window, an event pump and a game runtime in one process by pushing SDL events and
 * checking what the game makes of them. A push only queues an event; it reaches the runtime when
 * the pump or the main loop runs. The fixture puts a button on the canvas and a witness beside the
 * camera, which records the changes between foreground, background and quit. SDL counts y from the
 * top and the game from the bottom, so expected positions are mirrored.
 */
#include "desktop/EventPump.h"
#include "desktop/MainLoop.h"
#include "desktop/Video.h"
#include "desktop/Window.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/render/Fonts.h"
#include "support/TestRuntime.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace Desktop
{
namespace
{
using Engine::Vec2;
using ::testing::ElementsAre;

void Push(SDL_Event event)
{
    // SDL copies the event into its queue and returns 1; 0 would mean that a filter has dropped
    // it.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

void PushWindow(SDL_WindowEventID id)
{
    Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
}

void PushMouse(Uint32 type, int x, int y, Uint32 mouse = 0, Uint8 button = SDL_BUTTON_LEFT)
{
    Push({.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}});
}

void PushClick(int x, int y, Uint32 mouse = 0, Uint8 button = SDL_BUTTON_LEFT)
{
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y, mouse, button);
    PushMouse(SDL_MOUSEBUTTONUP, x, y, mouse, button);
}

// SDL gives finger positions as fractions of the window: 0.1 and 0.1 are the point 40, 80 in a
// window of 400 by 800.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y)
{
    Push({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
}

// Notes the callbacks that it gets, and runs an action in each frame.
struct Witness : Engine::Behaviour
{
    using Behaviour::Behaviour;

    void OnFrame() override { EachFrame(); }
    void OnBackground() override { Calls.push_back("background"); }
    void OnReturn() override { Calls.push_back("return"); }
    void OnQuit() override { Calls.push_back("quit"); }

    std::function<void()> EachFrame = [] {};
    std::vector<std::string> Calls;
};

// A window of 400 by 800 on no display, whose top-left quarter is a red button.
class InAWindow : public ::testing::Test
{
protected:
    // Runs before the first fixture is built, because SDL reads the variable when its video
    // starts.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    InAWindow()
    {
        Engine::Node& canvas = _runtime.GetScene().Root().AddChild("Canvas");
        canvas.Add<Engine::ScreenFitter>(_camera, 1080.0f);
        canvas.Add<Engine::Raycaster>();
        Engine::Node& button = canvas.AddChild("Button", Engine::Placement::Between({0, 0.5f}, {0.5f, 1}));
        _image = &button.Add<Engine::Image>(Engine::Sprite::Solid(), Engine::Color{1, 0, 0});
        button.Add<Engine::Button>(*_image).SetOnClick([this] { ++_clicks; });
        Frames(1);
    }

    void Frames(int count = 3)
    {
        // Everything queued so far is pumped before the first step; the steps that follow take in
        // no new events.
        _pump.Pump();
        for (int i = 0; i < count; ++i)
            _runtime.Step(0.01f);
    }

    static SDL_Window* SdlWindow()
    {
        // The id is not known here, and earlier windows may have used up the low ones, so the
        // first live window is taken.
        for (Uint32 id = 1; id < 1000; ++id)
            if (SDL_Window* window = SDL_GetWindowFromID(id))
                return window;
        return nullptr;
    }

    Engine::Input& Input() { return _runtime.GetFacilities().Input; }

    // Members are built in this order and destroyed in reverse. The window comes after the video,
    // the runtime after all that it is given, and the pump after the window and the runtime.
    Video _video;
    Testing::TempFolder _folder;
    Engine::Fonts _fonts{SPANNER_FONTS_DIR};
    Window _window{Engine::PixelSize{400, 800}, Engine::Bitmap({8, 8}), SPANNER_ASSETS_DIR, _fonts};
    Testing::FakeDevice _device;
    Engine::Random _random{1};
    Engine::Log _log{std::cerr};
    Engine::Runtime _runtime{{_window, _device, _fonts, _random, _log, _folder.Path()}, {{"en"}}};
    Engine::Camera& _camera = _runtime.GetScene().Root().AddChild("Camera").Add<Engine::Camera>(Engine::Color{});
    Witness& _witness = _camera.GetNode().Add<Witness>();
    EventPump _pump{_window, _runtime};
    Engine::Image* _image = nullptr;
    int _clicks = 0;
};

TEST_F(InAWindow, OnlyTheLeftButtonClicksAndOnlyWhereItPoints)
{
    // The button covers columns 0 to 199 and rows 0 to 399, so this is its last pixel, and the
    // next two clicks miss by one column and by one row.
    PushClick(199, 399);
    PushClick(200, 399);
    PushClick(199, 400);
    PushClick(10, 10, 0, SDL_BUTTON_RIGHT);
    Frames(5);

    EXPECT_EQ(_clicks, 1);
    // The pointer stays where the last left click was, in the middle of row 400: 800 - 400 - 0.5 =
    // 399.5. The right click in row 10 has not moved it.
    EXPECT_NEAR(Input().PointerPosition().y, 399.5f, 0.01f);
}

TEST_F(InAWindow, ATouchCountsOnceAndASecondFingerNotAtAll)
{
    // SDL also reports a touch as a mouse click with this id. If it were not ignored, the one
    // touch would click twice.
    PushClick(40, 80, SDL_TOUCH_MOUSEID);
    PushFinger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    PushFinger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    Frames();
    EXPECT_TRUE(Input().IsPointerHeld());
    // Still the first finger's place, 800 - 0.1 * 800 = 720, although the second has come and
    // gone.
    EXPECT_EQ(Input().PointerPosition(), Vec2(40, 720));

    PushFinger(SDL_FINGERUP, 7, 0.1f, 0.1f);
    Frames();
    EXPECT_EQ(_clicks, 1);
}

TEST_F(InAWindow, APressThatEndsOutsideIsReleasedWithoutAClick)
{
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    PushWindow(SDL_WINDOWEVENT_LEAVE);
    // The release comes from left of the window, and must still end the press.
    PushMouse(SDL_MOUSEBUTTONUP, -50, 10);
    Frames();

    EXPECT_FALSE(Input().IsPointerHeld());
    EXPECT_EQ(_clicks, 0);
}

TEST_F(InAWindow, KeysAreKnownByTheirLetterOrElseByTheirPlace)
{
    const auto isSeen = [&](SDL_Scancode place, SDL_Keycode sign, Engine::EKey key, Uint8 repeat = 0) {
        Push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {place, sign}}});
        Frames(1);
        return Input().WasKeyPressed(key);
    };
    // The key in the place of Q types an A here, and the letter wins. The Cyrillic sign and the
    // ampersand below name no known key, so there the place decides.
    EXPECT_TRUE(isSeen(SDL_SCANCODE_Q, SDLK_a, Engine::EKey::A));
    EXPECT_TRUE(isSeen(SDL_SCANCODE_M, U'ь', Engine::EKey::M));
    EXPECT_TRUE(isSeen(SDL_SCANCODE_1, SDLK_AMPERSAND, Engine::EKey::Alpha1));
    EXPECT_TRUE(isSeen(SDL_SCANCODE_0, SDLK_0, Engine::EKey::Alpha0));
    // A repeat from a key held down is not a new press.
    EXPECT_FALSE(isSeen(SDL_SCANCODE_M, SDLK_m, Engine::EKey::M, 1));
}

TEST_F(InAWindow, TheGameIsInTheBackgroundWhileUnfocusedOrMinimised)
{
    // Being minimised and being unfocused overlap: after the restore the focus is still missing,
    // so the game stays in the background until it is gained. Hence six events make only three
    // calls.
    const std::pair<SDL_WindowEventID, bool> steps[] = {
        {SDL_WINDOWEVENT_EXPOSED, false}, {SDL_WINDOWEVENT_MINIMIZED, true},     {SDL_WINDOWEVENT_FOCUS_LOST, true},
        {SDL_WINDOWEVENT_RESTORED, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_FOCUS_LOST, true}};
    for (const auto& [event, isInBackground] : steps)
    {
        PushWindow(event);
        _pump.Pump();
        EXPECT_EQ(_runtime.IsInBackground(), isInBackground) << event;
    }
    EXPECT_THAT(_witness.Calls, ElementsAre("background", "return", "background"));
}

TEST_F(InAWindow, TheClickThatFocusesTheWindowCountsAndAnInterruptedTouchDoesNot)
{
    PushFinger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
    Frames();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // Queued before the focus is gained, in the order in which a click that brings the window back
    // arrives.
    PushClick(10, 10);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames();

    // The one click is the mouse's. The finger went down on the button too, but the loss of focus
    // has ended its touch.
    EXPECT_EQ(_clicks, 1);
    EXPECT_FALSE(_runtime.IsInBackground());
}

TEST_F(InAWindow, AResizeInTheBackgroundIsLaidOutAndShownWithNoTimePassing)
{
    const double before = _runtime.GetFacilities().Time.UnscaledNow();
    // Asks to quit in the first frame, so that Run returns.
    _witness.EachFrame = [&] {
        _camera.SetViewport(_camera.Viewport());
        Push({.type = SDL_QUIT});
    };
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_SetWindowSize(SdlWindow(), 600, 1000);
    MainLoop(_window, _runtime).Run();

    const Engine::Bitmap shown = Engine::Sdl::ToBitmap(*SDL_GetWindowSurface(SdlWindow()));
    EXPECT_EQ(_window.Size(), Vec2(600, 1000));
    // At 600 by 1000 the button's quarter is 300 by 500. This is its last pixel, and the next
    // check looks just beyond the corner.
    EXPECT_EQ(shown.Row(499)[299], 0xFFFF0000);
    EXPECT_EQ(shown.Row(500)[300], 0xFFFFFFFF);
    // The frame was laid out and drawn without moving the clock, so the times are exactly equal.
    EXPECT_EQ(_runtime.GetFacilities().Time.UnscaledNow(), before);
}

TEST_F(InAWindow, ClosingGoesToTheBackgroundAndQuits)
{
    _witness.EachFrame = [] { Push({.type = SDL_QUIT}); };
    MainLoop(_window, _runtime).Run();
    EXPECT_THAT(_witness.Calls, ElementsAre("background", "quit"));
}

TEST_F(InAWindow, APictureThatCannotBeDrawnStillLetsTheGameSave)
{
    // No quit event is pushed here: the failed drawing ends the loop. The exception reaches the
    // caller, but the witness must have had both calls by then.
    _image->SetSprite(Engine::Sprite("art/missing.svg"));
    EXPECT_THROW(MainLoop(_window, _runtime).Run(), std::system_error);
    EXPECT_THAT(_witness.Calls, ElementsAre("background", "quit"));
}
}
}
