#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/locales/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tweens/Tween.h"

namespace Engine
{
// What the host lends to a run of the engine. It must outlive that run.
struct Host
{
    IDisplay& Display;
    IDevice& Device;
    const IFontMetrics& Fonts;
    IRandom& Random;
    Engine::Log& Log;
    std::string DataFolder;
};

// One run of the engine: a scene and the frame loop around it. The host steps it and draws what it shows.
class Runtime
{
public:
    Runtime(const Host& host, std::vector<Locale> locales);

    Scene& GetScene() { return _scene; }
    const Facilities& GetFacilities() const { return _scene.GetFacilities(); }

    // One frame: input, behaviours, tasks, tweens, end-of-frame tasks, and the removal of destroyed nodes.
    void Step(float realDelta);

    // Each acts only when it changes the state. The callbacks see a frame in which no time passes and no input comes.
    void GoToBackground();
    void ReturnToForeground();
    bool IsInBackground() const { return _isInBackground; }

    // Goes to the background first.
    void Quit();

private:
    Time _time;
    Localization _localization;
    Preferences _preferences;
    Scheduler _scheduler;
    Tweener _tweener;
    Input _input;
    Scene _scene;
    bool _isInBackground = false;
};
}
