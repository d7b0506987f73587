/*
 * Declares the crash screen's builder; forward declarations spare its users the engine's headers.
 */
#pragma once

namespace Engine
{
class Node;
}

namespace Game::inline Globals::inline Debugging
{
class BugCatcher;
}

namespace Game::inline Scene
{
BugCatcher& BuildCrashScreen(Engine::Node& layer);
}
