#pragma once

#include "Game/Configs/ETrait.h"
#include "engine/canvas/Sprite.h"

namespace Game::inline Scene
{
// The picture of what a trait improves. Throws std::out_of_range for a value that is no trait.
Engine::Sprite TraitArt(ETrait trait);
}
