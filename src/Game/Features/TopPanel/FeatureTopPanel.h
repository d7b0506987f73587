#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline TopPanel
{
// The panel with the player's money and the area's progress.
class FeatureTopPanel : public Vesk::VeskFeatureBase
{
public:
    FeatureTopPanel();
};
}
