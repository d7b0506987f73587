/*
 * Groups the figures of the car wash in a plain structure without methods, whose numbers start at
 * zero and whose list of sprites starts empty.
 */
#pragma once

#include "Game/Configs/ConfigAsset.h"
#include "engine/canvas/Sprite.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Game::inline Configs
{
// The car wash: its pay, its effort and the seconds that its animations take.
struct ConfigWashing : ConfigAsset
{
    float RewardMsBase = 0;
    int TapsCountMin = 0;
    int TapsCountMax = 0;
    float BarShowHideDur = 0;
    float BarIdleHideDelay = 0;
    float CarShowHideDur = 0;
    float RewardShowHideDur = 0;
    float RewardApplyDelay = 0;
    float RewardHideDelay = 0;
    std::vector<Engine::Sprite> CarsSprites;
};
// Boost.Describe sees only the members named here, so a field added above must be added to this
// list too before code that walks the description can reach it.
BOOST_DESCRIBE_STRUCT(ConfigWashing, (),
                      (RewardMsBase, TapsCountMin, TapsCountMax, BarShowHideDur, BarIdleHideDelay, CarShowHideDur,
                       RewardShowHideDur, RewardApplyDelay, RewardHideDelay, CarsSprites))
}
