#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Shop
{
// The shop's current tab, and the marks on what can be bought.
class FeatureShop final : public Vesk::VeskFeatureBase
{
public:
    FeatureShop();
};
}
