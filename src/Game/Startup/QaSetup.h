#pragma once

#include "engine/scene/Component.h"

namespace Game::inline Contexts
{
class GameCtx;
}

namespace Game::inline Startup
{
// Adds the testers' cheats to the debug console. They do nothing until the game runs.
class QaSetup final : public Engine::Component
{
public:
    QaSetup(Engine::Node& node, GameCtx& ctx) : Component(node), _ctx(ctx) {}

    void Setup();

    void AddMoneyAll();
    void CreateNextFastOffer();
    void ChangeTimeScale(float scale);

    GameCtx& Ctx() const { return _ctx; }

private:
    bool IsGameRunning() const;

    GameCtx& _ctx;
};
}
