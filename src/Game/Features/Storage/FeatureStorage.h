#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Storage
{
// The storage screen and its marker.
class FeatureStorage final : public Vesk::VeskFeatureBase
{
public:
    FeatureStorage();
};
}
