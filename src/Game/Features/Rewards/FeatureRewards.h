#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Rewards
{
// Everything that pays the player.
class FeatureRewards final : public Vesk::VeskFeatureBase
{
public:
    FeatureRewards();
};
}
