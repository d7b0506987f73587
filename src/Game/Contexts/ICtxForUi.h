/*
 * Gives widgets the configs, the pools and the screen helper by reference, so declarations suffice
 * here and users include the full headers.
 */
#pragma once

namespace Vesk::inline Pools
{
class VeskPoolsContext;
}

namespace Game::inline Configs
{
struct ConfigsCtx;
}

namespace Game::inline Globals::inline ScreenScaling
{
class IScreenHelper;
}

namespace Game::inline Contexts
{
// What the widgets see of the game.
class ICtxForUi
{
public:
    virtual ~ICtxForUi() = default;

    virtual const ConfigsCtx& Configs() const = 0;
    virtual Vesk::VeskPoolsContext& VeskPools() const = 0;
    virtual IScreenHelper& ScreenHelper() const = 0;
};
}
