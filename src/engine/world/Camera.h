#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/scene/Component.h"

namespace Engine
{
// An orthographic camera that looks at the world's origin. It clears its viewport and shows the nodes below its own.
class Camera : public Component
{
public:
    Camera(Node& node, Color background) : Component(node), _background(background) {}

    // The part of the screen that it draws on, in fractions of the screen.
    const Rect& Viewport() const { return _viewport; }
    void SetViewport(const Rect& viewport);
    Rect PixelRect() const;

    // Half the height of what it sees, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    Vec2 WorldToScreen(Vec2 world) const { return Projection().Apply(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return Projection().Unapply(screen).value_or(Vec2{}); }

    Event<> EvViewportChanged;

private:
    void Shape(View& view) const override;
    void Draw(const View& view, std::vector<DrawCommand>& commands) const override;
    Transform Projection() const;

    Color _background;
    Rect _viewport{{0, 0}, {1, 1}};
    float _orthographicSize = 1;
};
}
