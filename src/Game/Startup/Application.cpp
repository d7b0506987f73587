/*
 * Builds the scene first, because its parts are what the context and the start-up component refer
 * to. GameCtx, QaSetup and GameStartup then go on one "Game" node, and the start-up sequence
 * itself runs later, from GameStartup.
 */
#include "Game/Startup/Application.h"

#include "Game/Scene/GameScene.h"
#include "Game/Startup/GameCtx.h"
#include "Game/Startup/GameStartup.h"
#include "Game/Startup/QaSetup.h"

namespace Game::inline Startup
{
Application::Application(const Engine::Host& host, TamrelModules::HostServices services, const Settings& settings,
                         const Content& content, const std::string& gameVersion)
    : _runtime(host, content.Locales)
{
    Engine::Node& root = _runtime.GetScene().Root();
    const GameScene scene = BuildGameScene(root, content.Configs, {settings.UrlTerms, settings.UrlPolicy});

    Engine::Node& game = root.AddChild("Game");
    // The node owns the context and _ctx merely points at it, so it is valid as long as the
    // runtime's scene is. It has to exist before QaSetup and GameStartup, which both take it by
    // reference.
    _ctx = &game.Add<GameCtx>(
        {.Configs = content.Configs, .ScreenScaler = scene.ScreenScaler, .Ui = scene.Ui, .World = scene.World});
    game.Add<GameStartup>({.Settings = settings,
                           .Services = services,
                           .DataFolder = host.DataFolder,
                           .GameVersion = gameVersion,
                           .Ctx = *_ctx,
                           .QaSetup = game.Add<QaSetup>(*_ctx, scene.BugCatcher),
                           .LoadingSplash = scene.LoadingSplash,
                           .PrivacySplash = scene.PrivacySplash,
                           .BugCatcher = scene.BugCatcher});
}
}
