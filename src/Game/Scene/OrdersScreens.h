#pragma once

#include "engine/scene/Node.h"

// The two lists of orders: "Repairs" for the active ones and "Orders" for the pended ones.
namespace Game::inline Scene
{
void BuildOrdersActiveScreen(Engine::Node& layer);
void BuildOrdersPendedScreen(Engine::Node& layer);
}
