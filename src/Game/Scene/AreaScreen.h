#pragma once

#include "engine/scene/Node.h"

namespace Game::inline Scene
{
// The dialog about the current area and the move to the next one.
void BuildAreaScreen(Engine::Node& layer);
}
