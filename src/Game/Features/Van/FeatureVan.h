#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Van
{
// The van that fetches details.
class FeatureVan final : public Vesk::VeskFeatureBase
{
public:
    FeatureVan();
};
}
