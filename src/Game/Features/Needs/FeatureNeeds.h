#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Needs
{
// The player's health, mood and hunger.
class FeatureNeeds final : public Vesk::VeskFeatureBase
{
public:
    FeatureNeeds();
};
}
