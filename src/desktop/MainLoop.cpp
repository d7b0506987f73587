#include "desktop/MainLoop.h"

#include "desktop/DisplayLossGuard.h"
#include "desktop/QuitSignals.h"
#include "desktop/Window.h"
#include "engine/Runtime.h"

#include <SDL.h>

#include <thread>

namespace Desktop
{
namespace
{
// A signal does not end SDL's wait for an event, so the wait is broken this often to look for one.
constexpr int SIGNAL_CHECK_MS = 250;
}

void MainLoop::Run()
{
    try
    {
        RunUntilClosed();
    }
    catch (...)
    {
        _runtime.Quit();
        throw;
    }
    _runtime.Quit();
}

void MainLoop::RunUntilClosed()
{
    const DisplayLossGuard guard(_runtime);
    for (_events.Pump(); !_events.IsClosed() && !QuitSignals::HasArrived(); _events.Pump())
        if (_runtime.IsInBackground())
            Rest();
        else
            PlayFrame();
}

void MainLoop::PlayFrame()
{
    const Clock::time_point now = Clock::now();
    _runtime.Step(std::chrono::duration<float>(now - std::exchange(_lastStep, now)).count());
    Show();

    // Counted from when the frame was due, so that oversleeping does not lower the rate. Lost frames are not made up.
    const int rate = std::max(_runtime.GetFacilities().Time.TargetFrameRate(), 1);
    _nextStep = std::max(_nextStep + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(_nextStep);
}

void MainLoop::Rest()
{
    if (_events.WasResized())
        _runtime.Step(0);
    Show();

    while (!QuitSignals::HasArrived() && !SDL_WaitEventTimeout(nullptr, SIGNAL_CHECK_MS))
        continue;
    _lastStep = _nextStep = Clock::now();
}

void MainLoop::Show()
{
    _runtime.GetScene().Draw(_commands);
    _window.Show(_commands);
}
}
