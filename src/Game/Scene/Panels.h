#pragma once

#include "engine/scene/Node.h"

// The two dark strips that frame every screen.
namespace Game::inline Scene
{
void BuildTopPanel(Engine::Node& layer);

// Brings the merge screen with it, which only its locked toggle knows.
void BuildBotPanel(Engine::Node& layer);
}
