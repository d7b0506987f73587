#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline FastOffers
{
// The short-lived deals that pop up beside the garage.
class FeatureFastOffers final : public Vesk::VeskFeatureBase
{
public:
    FeatureFastOffers();
};
}
