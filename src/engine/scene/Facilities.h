#pragma once

namespace Engine
{
class IDevice;
class IDisplay;
class IFontMetrics;
class Input;
class IRandom;
class Localization;
class Log;
class Preferences;
class Scheduler;
class Time;
class Tweener;

// What the engine offers to the components of a scene. All of it outlives the scene.
struct Facilities
{
    Engine::Log& Log;
    Engine::Time& Time;
    IRandom& Random;
    Engine::Scheduler& Scheduler;
    Engine::Tweener& Tweener;
    Engine::Input& Input;
    Engine::Localization& Localization;
    Engine::Preferences& Preferences;
    IDisplay& Display;
    IDevice& Device;
    const IFontMetrics& Fonts;
};
}
