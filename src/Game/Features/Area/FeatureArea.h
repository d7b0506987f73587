#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Area
{
// The area's progress, and the relocation to the next area.
class FeatureArea final : public Vesk::VeskFeatureBase
{
public:
    FeatureArea();
};
}
