#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine
{
// A 2D affine map: where the two unit axes and the origin end up.
struct Transform
{
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin{};

    // Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return AxisX * point.x + AxisY * point.y + Origin; }

    // The point that maps to the given one; none when the map flattens the plane.
    std::optional<Vec2> Unapply(Vec2 point) const;

    // The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;

    // The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;

    bool operator==(const Transform&) const = default;
};
}
