#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline GameStats
{
// The time played and the player's first steps.
class FeatureGameStats final : public Vesk::VeskFeatureBase
{
public:
    FeatureGameStats();
};
}
