#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Stands
{
// The current area's repair stands.
class FeatureStands final : public Vesk::VeskFeatureBase
{
public:
    FeatureStands();
};
}
