#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine
{
// Something drawn in a node's rectangle. The pointer passes through it unless it is made a hit target.
class Graphic : public Component
{
public:
    Graphic(Node& node, Color color) : Component(node), _color(color) {}

    const Color& GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    bool IsHitTarget() const override { return _isHitTarget; }
    void SetHitTarget(bool isHitTarget) { _isHitTarget = isHitTarget; }

private:
    Color _color;
    bool _isHitTarget = false;
};
}
