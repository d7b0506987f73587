/*
 * Declares a feature whose whole setup is done in its constructor.
 */
#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Upgrades
{
// The current area's upgrades.
class FeatureUpgrades final : public Vesk::VeskFeatureBase
{
public:
    FeatureUpgrades();
};
}
