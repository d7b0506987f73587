#pragma once

#include "engine/input/Input.h"

#include <cstdint>
#include <optional>
#include <utility>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace Engine
{
class Runtime;
}

namespace Desktop
{
class Window;

// Passes what happens to the window on to the game: the pointer, the keys, and going to the background and back.
class EventPump
{
public:
    EventPump(Window& window, Engine::Runtime& runtime) : _window(window), _runtime(runtime) {}

    // Handles every event that is waiting.
    void Pump();

    bool IsClosed() const { return _isClosed; }

    // Whether the last call of Pump saw the window change its size.
    bool WasResized() const { return _wasResized; }

private:
    using EAction = Engine::Input::EPointerAction;

    // A device and one of its fingers.
    using PointerId = std::pair<std::int64_t, std::int64_t>;

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouse(EAction action, std::uint32_t mouse, int x, int y);
    void HandleFinger(EAction action, const SDL_TouchFingerEvent& event);

    // The place is in fractions of the window, from its top-left corner.
    void Point(EAction action, PointerId pointer, Engine::Vec2 place);

    void SetPresence(bool hasFocus, bool isMinimised);

    Window& _window;
    Engine::Runtime& _runtime;
    std::optional<PointerId> _heldPointer;

    // Without a window manager the focus may never be announced.
    bool _hasFocus = true;
    bool _isMinimised = false;
    bool _isClosed = false;
    bool _wasResized = false;
};
}
