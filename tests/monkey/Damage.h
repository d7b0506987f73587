#pragma once

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Models/ModelsCtx.h"
#include "engine/core/Random.h"

namespace Testing
{
// Spoils some of a save's values and entries at random, but leaves it readable.
void Damage(Game::ModelsCtx& save, const Game::ConfigsCtx& configs, Engine::IRandom& random);
}
