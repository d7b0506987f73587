/*
 * Empties SDL's event queue and turns it into game input and changes of presence. Mouse and touch
 * are both brought to fractions of the window and meet in Point, which follows one held pointer at
 * a time. Focus and minimising meet in SetPresence, which sends the runtime to the background or
 * brings it back. Keys and pointers are dropped while the game is in the background.
 */
#include "desktop/EventPump.h"

#include "desktop/Window.h"
#include "engine/Runtime.h"

#include <SDL.h>

namespace Desktop
{
namespace
{
// By the letter on the key or, in a layout that has other signs there, by the key's place.
std::optional<Engine::EKey> KeyOf(const SDL_Keysym& key)
{
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return static_cast<Engine::EKey>('A' + key.sym - SDLK_a);
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return static_cast<Engine::EKey>('A' + key.scancode - SDL_SCANCODE_A);
    // SDL orders these keys from 1 to 9 with 0 last, so the remainder is needed only for 0: its (9
    // + 1) % 10 gives '0', while the 9 key gives (8 + 1) % 10, '9'.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0)
        return static_cast<Engine::EKey>('0' + (key.scancode - SDL_SCANCODE_1 + 1) % 10);
    return std::nullopt;
}
}

void EventPump::Pump()
{
    // Only this flag starts afresh with each call; _isClosed stays set once it is.
    _wasResized = false;
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void EventPump::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        _isClosed = true;
        return;
    case SDL_WINDOWEVENT:
        return HandleWindow(event.window);
    case SDL_KEYDOWN:
        return HandleKey(event.key);
    case SDL_MOUSEMOTION:
        return HandleMouse(EAction::Move, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            HandleMouse(event.type == SDL_MOUSEBUTTONDOWN ? EAction::Press : EAction::Release, event.button.which,
                        event.button.x, event.button.y);
        return;
    case SDL_FINGERMOTION:
        return HandleFinger(EAction::Move, event.tfinger);
    case SDL_FINGERDOWN:
        return HandleFinger(EAction::Press, event.tfinger);
    case SDL_FINGERUP:
        return HandleFinger(EAction::Release, event.tfinger);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // After either event the contents of textures may be lost, so they have to be made again.
        return _window.GetRenderer().DropTextures();
    }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_EXPOSED:
        // The window's picture may be damaged although nothing in the game has changed.
        return _window.GetRenderer().Invalidate();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _wasResized = true;
        return _window.Measure();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Each of these events tells one half of the presence, so the other half is passed on as
        // it was.
        return SetPresence(true, _isMinimised);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return SetPresence(false, _isMinimised);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return SetPresence(_hasFocus, true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return SetPresence(_hasFocus, false);
    }
}

void EventPump::HandleKey(const SDL_KeyboardEvent& event)
{
    if (const auto key = KeyOf(event.keysym); key && !event.repeat && !_runtime.IsInBackground())
        _runtime.GetFacilities().Input.QueueKey(*key);
}

// SDL reports a touch a second time, as a mouse.
void EventPump::HandleMouse(EAction action, std::uint32_t mouse, int x, int y)
{
    // Half a point is added to aim at the middle: in a window 540 points wide, x runs from 0.5 /
    // 540 to 539.5 / 540.
    if (mouse != SDL_TOUCH_MOUSEID)
        Point(action, {SDL_MOUSE_TOUCHID, 0}, (Engine::Vec2(x, y) + 0.5f) / _window.SizeInPoints());
}

// It can also be told to report the mouse a second time, as a touch.
void EventPump::HandleFinger(EAction action, const SDL_TouchFingerEvent& event)
{
    // SDL already gives a finger's place as fractions of the window.
    if (event.touchId != SDL_MOUSE_TOUCHID)
        Point(action, {event.touchId, event.fingerId}, {event.x, event.y});
}

void EventPump::Point(EAction action, PointerId pointer, Engine::Vec2 place)
{
    // While one pointer is held, even the moves of others are ignored, so a second finger cannot
    // pull a drag away.
    if (_heldPointer && _heldPointer != pointer)
        return;

    if (action == EAction::Press)
    {
        // The click that gives the window its focus may arrive before the news of the focus does.
        SetPresence(true, false);
        _heldPointer = pointer;
    }
    // A release counts only if its press is still held. One that comes after a trip to the
    // background finds nothing held and is dropped.
    if (_runtime.IsInBackground() || (action == EAction::Release && !std::exchange(_heldPointer, std::nullopt)))
        return;

    // The game's y grows upwards: in a window of 400 by 800, the place (0.25, 0.1) becomes (100,
    // 720).
    _runtime.GetFacilities().Input.QueuePointer(action, Engine::Vec2(place.x, 1 - place.y) * _window.Size());
}

void EventPump::SetPresence(bool hasFocus, bool isMinimised)
{
    _hasFocus = hasFocus;
    _isMinimised = isMinimised;
    if (hasFocus && !isMinimised)
        return _runtime.ReturnToForeground();

    // The release may never reach a window in the background, and a pointer still held would shut
    // out all others.
    _heldPointer.reset();
    _runtime.GoToBackground();
}
}
