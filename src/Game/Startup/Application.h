#pragma once

#include "Game/Configs/Loading/Content.h"
#include "Game/Startup/Settings.h"
#include "engine/Runtime.h"
#include "modules/HostServices.h"

namespace Game::inline Contexts
{
class GameCtx;
}

namespace Game::inline Startup
{
// The whole game on a host. It starts up with the first steps of its runtime.
class Application
{
public:
    // The settings and the content must outlive it; see LoadSettings and LoadContent.
    Application(const Engine::Host& host, TamrelModules::HostServices services, const Settings& settings,
                const Content& content, const std::string& gameVersion);

    Engine::Runtime& GetRuntime() { return _runtime; }
    GameCtx& Ctx() const { return *_ctx; }

private:
    Engine::Runtime _runtime;
    GameCtx* _ctx = nullptr;
};
}
