/*
 * Builds, inverts and combines affine maps kept as two axes and an origin.
 */
#include "engine/core/Transform.h"

#include <numbers>

namespace Engine
{
Transform Transform::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};

    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

std::optional<Vec2> Transform::Unapply(Vec2 point) const
{
    const float determinant = AxisX.x * AxisY.y - AxisX.y * AxisY.x;
    if (determinant == 0)
        return std::nullopt;

    const Vec2 d = point - Origin;
    // Cramer's rule: with axes {2, 0} and {0, 4} and origin {1, 1}, the point {5, 9} gives {16,
    // 16} / 8 = {2, 2}.
    return Vec2{d.x * AxisY.y - d.y * AxisY.x, d.y * AxisX.x - d.x * AxisX.y} / determinant;
}

Rect Transform::Bounds(const Rect& rect) const
{
    // Absolute values let both sides add to the extent whichever way they point: 4 by 2 turned by
    // 90 degrees becomes 2 by 4.
    const Vec2 size{std::abs(AxisX.x * rect.Size.x) + std::abs(AxisY.x * rect.Size.y),
                    std::abs(AxisX.y * rect.Size.x) + std::abs(AxisY.y * rect.Size.y)};
    return {Apply(rect.Center()) - size * 0.5f, size};
}

Transform Transform::operator*(const Transform& inner) const
{
    return {AxisX * inner.AxisX.x + AxisY * inner.AxisX.y, AxisX * inner.AxisY.x + AxisY * inner.AxisY.y,
            Apply(inner.Origin)};
}
}
