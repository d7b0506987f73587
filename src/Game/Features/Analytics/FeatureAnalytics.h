#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Analytics
{
// The reports that the game sends about how it is played.
class FeatureAnalytics final : public Vesk::VeskFeatureBase
{
public:
    FeatureAnalytics();
};
}
