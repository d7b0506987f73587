/*
 * Fits its node to the screen at construction, on viewport changes and in OnFrame.
 */
#include "engine/canvas/ScreenFitter.h"

#include "engine/platform/IDisplay.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"
#include "engine/world/Camera.h"

namespace Engine
{
ScreenFitter::ScreenFitter(Node& node, Camera& camera, float referenceWidth)
    : Behaviour(node), _camera(camera), _referenceWidth(referenceWidth),
      _viewportChanged(camera.EvViewportChanged.Subscribe([this] { Fit(); }))
{
    Fit();
}

void ScreenFitter::Shape(View& view) const
{
    view.PixelsPerUnit = GetNode().Scale.x;
    view.Clip = view.Clip.Intersection(_camera.PixelRect());
}

void ScreenFitter::Fit()
{
    const Vec2 screen = GetFacilities().Display.Size();
    const float scale = _camera.PixelRect().Size.x / _referenceWidth;
    // The negation also catches not-a-number, from 0 / 0.
    if (!(scale > 0))
        return;

    // Dividing by the scale undoes it: at scale 0.5 a 540-wide screen needs a node 1080 wide.
    GetNode().Place(Placement::Centered(screen / scale, screen * 0.5f));
    GetNode().Scale = Vec2(scale);
}
}
