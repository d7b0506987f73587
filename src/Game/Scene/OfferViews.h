#pragma once

#include "Game/Configs/ConfigsCtx.h"
#include "engine/scene/Node.h"

// What the player sees of the fast offers.
namespace Game::inline Scene
{
// The stack of icons along the right edge.
void BuildOfferIcons(Engine::Node& layer, const ConfigsCtx& configs);

// A dialog for each of the four kinds of offer.
void BuildOfferScreens(Engine::Node& layer);
}
