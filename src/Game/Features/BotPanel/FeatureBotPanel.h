#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline BotPanel
{
// The panel that opens the main screens.
class FeatureBotPanel : public Vesk::VeskFeatureBase
{
public:
    FeatureBotPanel();
};
}
