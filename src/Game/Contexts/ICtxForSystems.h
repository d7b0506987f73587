/*
 * Gives the systems one interface to the configs, the managers and the engine. A system calls From
 * on its init data in Init and keeps what it needs for Run, as the analytics systems do.
 */
#pragma once

#include "veskframework/Systems/IVeskSystem.h"

namespace Engine
{
// Declarations are enough for returning references; a source that uses the members includes the
// full header.
class Input;
class IRandom;
class Time;
}

namespace Game
{
inline namespace Configs
{
struct ConfigsCtx;
}
inline namespace UI
{
class UiCtx;
}
inline namespace World
{
class WorldCtx;
}
inline namespace Globals
{
inline namespace Analytics
{
class AnalyticsManager;
}
inline namespace ScreenScaling
{
class IScreenHelper;
}
}
}

namespace Game::inline Contexts
{
// What the systems see of the game.
class ICtxForSystems : public Vesk::IVeskSystemsInitData
{
public:
    // Throws std::bad_cast for init data of another kind.
    static ICtxForSystems& From(Vesk::IVeskSystemsInitData& initData)
    {
        return dynamic_cast<ICtxForSystems&>(initData);
    }

    virtual const ConfigsCtx& Configs() const = 0;
    virtual IScreenHelper& ScreenHelper() const = 0;
    virtual UiCtx& Ui() const = 0;
    virtual WorldCtx& World() const = 0;
    // The class is qualified because the method of the same name hides it in this scope.
    virtual Game::AnalyticsManager& AnalyticsManager() const = 0;

    virtual const Engine::Time& Time() const = 0;
    virtual const Engine::Input& Input() const = 0;
    virtual Engine::IRandom& Random() const = 0;
};
}
