#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Washing
{
// The car wash of the main view.
class FeatureWashing : public Vesk::VeskFeatureBase
{
public:
    FeatureWashing();
};
}
