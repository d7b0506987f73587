/*
 * Works out where the world lands on the screen and paints the camera's background. The pixel
 * rectangle and projection are computed afresh on each call, so they follow the display's size.
 */
#include "engine/world/Camera.h"

#include "engine/platform/IDisplay.h"
#include "engine/scene/DrawCommand.h"

namespace Engine
{
void Camera::SetViewport(const Rect& viewport)
{
    _viewport = viewport;
    EvViewportChanged.Raise();
}

Rect Camera::PixelRect() const
{
    const Vec2 screen = GetFacilities().Display.Size();
    return {_viewport.Min * screen, _viewport.Size * screen};
}

void Camera::Shape(View& view) const
{
    view.ToScreen = Projection();
    view.PixelsPerUnit = view.ToScreen.AxisX.x;
    view.Clip = view.Clip.Intersection(PixelRect());
}

void Camera::Draw(const View& view, DrawList& commands) const
{
    static const Sprite SOLID = Sprite::Solid();
    AddIfVisible(commands, {.Area = view.Clip, .Clip = view.Clip, .Tint = _background, .Picture = SOLID});
}

Transform Camera::Projection() const
{
    const Rect pixels = PixelRect();
    // Height alone sets the scale: 1080 pixels with an orthographic size of 5 give 1080 / (2 * 5)
    // = 108 pixels per unit.
    return Transform::From(pixels.Center(), 0, Vec2(pixels.Size.y / (2 * _orthographicSize)));
}
}
