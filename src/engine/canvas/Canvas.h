#pragma once

#include "engine/scene/Component.h"

namespace Engine
{
// While it is disabled, its node and everything below are neither drawn nor hit, though they stay active.
class Canvas : public Component
{
public:
    using Component::Component;

private:
    void Shape(View& view) const override;
};

// Lets the pointer reach the hit targets on and below its node while it is enabled. The nearest one decides.
class Raycaster : public Component
{
public:
    using Component::Component;

private:
    void Shape(View& view) const override;
};

// Clips drawing and hits below its node to the node's rectangle.
class RectMask : public Component
{
public:
    using Component::Component;

private:
    void Shape(View& view) const override;
};
}
