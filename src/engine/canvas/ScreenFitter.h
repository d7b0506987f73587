#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine
{
class Camera;

// Makes its node a root canvas: it covers the whole screen, scaled so that the camera's viewport is always the
// reference width across, and is clipped to that viewport.
class ScreenFitter : public Behaviour
{
public:
    ScreenFitter(Node& node, Camera& camera, float referenceWidth);

private:
    void OnFrame() override { Fit(); }
    void Shape(View& view) const override;
    void Fit();

    Camera& _camera;
    float _referenceWidth;
    Subscription _viewportChanged;
};
}
