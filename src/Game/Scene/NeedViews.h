#pragma once

#include "Game/Configs/ConfigNeeds.h"
#include "engine/scene/Node.h"

// The three gauges under the top panel, and the dialog that each of them opens.
namespace Game::inline Scene
{
void BuildNeedsPanel(Engine::Node& layer, const ConfigNeeds& config);
void BuildNeedScreen(Engine::Node& layer, const ConfigNeeds& config);
}
