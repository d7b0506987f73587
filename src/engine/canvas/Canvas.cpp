/*
 * Narrows visibility and the clip, which never widen here, and overwrites the pointer flag
 * whatever it was before.
 */
#include "engine/canvas/Canvas.h"

#include "engine/scene/View.h"

namespace Engine
{
void Canvas::Shape(View& view) const
{
    view.IsVisible = view.IsVisible && IsEnabled();
}

void Raycaster::Shape(View& view) const
{
    view.TakesPointer = IsEnabled();
}

void RectMask::Shape(View& view) const
{
    if (IsEnabled())
        view.Clip = view.Clip.Intersection(view.ToScreen.Bounds(view.Area));
}
}
