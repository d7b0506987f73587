#pragma once

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Scene/CrashScreen.h"
#include "Game/Scene/Splashes.h"

namespace Game::inline Globals::inline ScreenScaling
{
class ScreenScaler;
}

namespace Game::inline Scene
{
// The parts of the scene that the start-up takes hold of.
struct GameScene
{
    Game::ScreenScaler& ScreenScaler;
    UiCtx& Ui;
    WorldCtx& World;
    UiLoadingSplash& LoadingSplash;
    UiPrivacyPolicySplash& PrivacySplash;
    Game::BugCatcher& BugCatcher;
};

// Builds everything that can be seen, from the world at the back to the debug console in front.
GameScene BuildGameScene(Engine::Node& root, const ConfigsCtx& configs, const DocumentLinks& links);
}
