#pragma once

#include "Game/Contexts/ICtxForSystems.h"
#include "engine/scene/Node.h"

// The main view: the garage with the car at its wash, and what pops up over that car.
namespace Game::inline Scene
{
WorldCtx& BuildWorld(Engine::Node& camera);
void BuildWashingPanel(Engine::Node& layer);
}
