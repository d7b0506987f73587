#pragma once

#include "engine/core/Math.h"

namespace Engine
{
enum class EOrientation
{
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
};

// The device's screen. Positions are pixels from its bottom-left corner.
class IDisplay
{
public:
    virtual ~IDisplay() = default;

    virtual Vec2 Size() const = 0;

    // The part that notches and rounded corners leave free.
    virtual Rect SafeArea() const = 0;

    virtual float Dpi() const = 0;
    virtual EOrientation Orientation() const = 0;

    // Whether turning the device may turn the picture to landscape, either way.
    virtual void SetLandscapeAllowed(bool isAllowed) = 0;
};
}
