#pragma once

#include "engine/scene/Component.h"

namespace Game
{
inline namespace Contexts
{
class GameCtx;
}
inline namespace Globals
{
inline namespace Debugging
{
class BugCatcher;
}
}
}

namespace Game::inline Startup
{
// Adds the testers' cheats to the debug console. Those for money and offers wait until the game runs, and none acts
// on the crash screen.
class QaSetup final : public Engine::Component
{
public:
    QaSetup(Engine::Node& node, GameCtx& ctx, const BugCatcher& bugCatcher)
        : Component(node), _ctx(ctx), _bugCatcher(bugCatcher)
    {
    }

    void Setup();

    void AddMoneyAll();
    void CreateNextFastOffer();
    void ChangeTimeScale(float scale);

    GameCtx& Ctx() const { return _ctx; }

private:
    bool IsGameRunning() const;

    GameCtx& _ctx;
    const BugCatcher& _bugCatcher;
};
}
