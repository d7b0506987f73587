#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Techs
{
// The techs, which outlast every area.
class FeatureTechs final : public Vesk::VeskFeatureBase
{
public:
    FeatureTechs();
};
}
