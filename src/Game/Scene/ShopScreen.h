#pragma once

#include "engine/scene/Node.h"

namespace Game::inline Scene
{
// The shop, with its tabs of stands, upgrades and techs.
void BuildShopScreen(Engine::Node& layer);
}
