#pragma once

#include "engine/scene/Component.h"

namespace Game::inline Globals::inline ScreenScaling
{
// Adapts its node to the shape of the screen.
class AScreenScalerItem : public Engine::Component
{
public:
    // Width over height.
    static constexpr float RATIO_9_16 = 0.5625f;
    static constexpr float RATIO_9_20 = 0.45f;

    using Component::Component;

    // The offsets are the safe area's insets, in canvas units.
    virtual void Scale(float ratio, float canvasSafeOffsetTop, float canvasSafeOffsetBot) = 0;
};
}
