#pragma once

#include "veskframework/Services/IVeskServicesInitData.h"

namespace Engine
{
class IRandom;
}

namespace Game
{
inline namespace Configs
{
struct ConfigsCtx;
}
inline namespace Models
{
struct ModelsCtx;
}
}

namespace Game::inline Contexts
{
// What the services see of the game.
class ICtxForServices : public Vesk::IVeskServicesInitData
{
public:
    // Throws std::bad_cast for init data of another kind.
    static ICtxForServices& From(Vesk::IVeskServicesInitData& initData)
    {
        return dynamic_cast<ICtxForServices&>(initData);
    }

    virtual const ConfigsCtx& Configs() const = 0;
    virtual ModelsCtx& Models() = 0;
    virtual bool IsNewGame() const = 0;

    virtual Engine::IRandom& Random() const = 0;
};
}
