#pragma once

#include "desktop/EventPump.h"
#include "engine/scene/DrawCommand.h"

#include <chrono>

namespace Desktop
{
// Steps and shows a game at its frame rate, and rests while it is in the background.
class MainLoop
{
public:
    MainLoop(Window& window, Engine::Runtime& runtime) : _window(window), _runtime(runtime), _events(window, runtime) {}

    // Runs until the window is closed or a signal arrives. The game is quit however this ends, by an exception too.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void RunUntilClosed();
    void PlayFrame();
    void Rest();
    void Show();

    Window& _window;
    Engine::Runtime& _runtime;
    EventPump _events;
    Engine::DrawList _commands;
    Clock::time_point _lastStep = Clock::now();
    Clock::time_point _nextStep = _lastStep;
};
}
