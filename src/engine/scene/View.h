#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Transform.h"

namespace Engine
{
// How one node is seen, handed down the tree when the scene is drawn or searched for a hit.
struct View
{
    // The node's rectangle in its own space, and the map from there to screen pixels.
    Rect Area;
    Transform ToScreen;

    // The scale of the canvas or camera above, without that of any node in between.
    float PixelsPerUnit = 1;

    // Nothing is drawn or hit outside this part of the screen.
    Rect Clip;

    const Sprite* Mask = nullptr;
    bool IsVisible = true;
    bool TakesPointer = false;
};
}
