#pragma once

namespace Vesk::inline Pools
{
class VeskPoolsContext;
}

namespace Game::inline Configs
{
struct ConfigsCtx;
}

namespace Game::inline Contexts
{
// What the world objects see of the game.
class ICtxForWorld
{
public:
    virtual ~ICtxForWorld() = default;

    virtual const ConfigsCtx& Configs() const = 0;
    virtual Vesk::VeskPoolsContext& VeskPools() const = 0;
};
}
