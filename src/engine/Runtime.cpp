/*
 * Owns the engine's parts and drives them in a fixed order each frame. It also passes the host's
 * changes between background and foreground, and the quit, on to the scene.
 */
#include "engine/Runtime.h"

#include <utility>

namespace Engine
{
// Members are built in the order of the class, not of this list. The scene is declared after the
// parts it is handed, so they exist before it and outlive it.
Runtime::Runtime(const Host& host, std::vector<Locale> locales)
    : _localization(std::move(locales), host.Log), _preferences(host.DataFolder + "/prefs.json", host.Log),
      _scheduler(_time, host.Log), _tweener(host.Log), _scene({.Log = host.Log,
                                                               .Time = _time,
                                                               .Random = host.Random,
                                                               .Scheduler = _scheduler,
                                                               .Tweener = _tweener,
                                                               .Input = _input,
                                                               .Localization = _localization,
                                                               .Preferences = _preferences,
                                                               .Display = host.Display,
                                                               .Device = host.Device,
                                                               .Fonts = host.Fonts})
{
}

void Runtime::Step(float realDelta)
{
    // Comes first, so that the rest of the frame works with the new time.
    _time.Advance(realDelta);
    _input.BeginFrame(_scene);
    _scene.RunFrame();
    _scheduler.Update();
    _tweener.Update(_time.Delta());
    _scheduler.EndFrame();
    // Comes last, so nodes destroyed during the frame stay in place until the other steps are
    // done.
    _scene.RemoveDestroyed();
}

void Runtime::GoToBackground()
{
    // Sets the flag before the callbacks run, so a repeated call, even from inside one of them,
    // does nothing.
    if (std::exchange(_isInBackground, true))
        return;

    _time.Advance(0);
    _input.Cancel(_scene);
    _scene.NotifyBackground();
}

void Runtime::ReturnToForeground()
{
    if (std::exchange(_isInBackground, false))
        _scene.NotifyReturn();
}

void Runtime::Quit()
{
    // Does nothing if the game is already in the background, so the scene hears of that once and
    // then of the quit.
    GoToBackground();
    _scene.NotifyQuit();
}
}
