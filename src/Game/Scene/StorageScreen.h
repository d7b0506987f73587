#pragma once

#include "engine/scene/Node.h"

namespace Game::inline Scene
{
// Every row and the van below them are in sight at once, also on the shortest screen.
void BuildStorageScreen(Engine::Node& layer);
}
