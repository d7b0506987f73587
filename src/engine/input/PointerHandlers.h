#pragma once

#include "engine/core/Math.h"

namespace Engine
{
// Where the pointer is, in screen pixels.
struct PointerEvent
{
    Vec2 Position{};
};

// A component that answers presses on the hit targets on and below its node.
class IPointerHandler
{
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& event) = 0;

    // Ends every press, also one that turned into a drag or was let go elsewhere.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

    virtual void OnClick(const PointerEvent& event) = 0;
};

// A component that takes over a press on or below its node once the pointer has moved far enough.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};
}
