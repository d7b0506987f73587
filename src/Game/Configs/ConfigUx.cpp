/*
 * Finds a detail kind's picture by the address of its id, so another object with the same text
 * does not match.
 */
#include "Game/Configs/ConfigUx.h"

#include <algorithm>

namespace Game::inline Configs
{
Engine::Sprite ConfigUx::ConfigDetails::GetSprite(const ConfigDetailId& id) const
{
    const auto pair = std::ranges::find(_detailsSprites, &id, &DetailSpritePair::Id);
    return pair == _detailsSprites.end() ? Engine::Sprite() : pair->Sprite;
}
}
