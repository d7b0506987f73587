#pragma once

#include "engine/core/Math.h"

namespace Engine
{
// Points of a rectangle, as fractions of its size.
namespace Anchor
{
constexpr Vec2 TOP_LEFT{0, 1};
constexpr Vec2 TOP{0.5f, 1};
constexpr Vec2 TOP_RIGHT{1, 1};
constexpr Vec2 LEFT{0, 0.5f};
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 RIGHT{1, 0.5f};
constexpr Vec2 BOTTOM_LEFT{0, 0};
constexpr Vec2 BOTTOM{0.5f, 0};
constexpr Vec2 BOTTOM_RIGHT{1, 0};
}

// Where a rectangle sits in its parent's. The anchors span a box in the parent; the rectangle is SizeDelta larger
// than that box, and its pivot lies AnchoredPos away from the same point of the box.
struct Placement
{
    Vec2 AnchorMin = Anchor::CENTER;
    Vec2 AnchorMax = Anchor::CENTER;
    Vec2 Pivot = Anchor::CENTER;
    Vec2 AnchoredPos{};
    Vec2 SizeDelta{};

    // A fixed size, with its own `anchor` point at `offset` from the parent's.
    static Placement At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
    static Placement Centered(Vec2 size, Vec2 offset = {}) { return At(Anchor::CENTER, offset, size); }

    // The box between two anchors, less the insets.
    static Placement Between(Vec2 min, Vec2 max, Insets insets = {}, Vec2 pivot = Anchor::CENTER)
    {
        const Vec2 sizeDelta{-insets.Left - insets.Right, -insets.Top - insets.Bottom};
        return {min, max, pivot, Vec2{insets.Left, insets.Bottom} + sizeDelta * pivot, sizeDelta};
    }

    static Placement Fill(Insets insets = {}) { return Between(Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT, insets); }

    // Strips along one side of the parent, with the pivot on that side. The opposite inset is not used.
    static Placement Top(float height, Insets insets = {})
    {
        insets.Bottom = -insets.Top - height;
        return Between(Anchor::TOP_LEFT, Anchor::TOP_RIGHT, insets, Anchor::TOP);
    }

    static Placement Bottom(float height, Insets insets = {})
    {
        insets.Top = -insets.Bottom - height;
        return Between(Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT, insets, Anchor::BOTTOM);
    }

    static Placement Left(float width, Insets insets = {})
    {
        insets.Right = -insets.Left - width;
        return Between(Anchor::BOTTOM_LEFT, Anchor::TOP_LEFT, insets, Anchor::LEFT);
    }

    static Placement Right(float width, Insets insets = {})
    {
        insets.Left = -insets.Right - width;
        return Between(Anchor::BOTTOM_RIGHT, Anchor::TOP_RIGHT, insets, Anchor::RIGHT);
    }

    // The rectangle in its own space, whose origin is the pivot.
    Rect RectIn(const Rect& parent) const
    {
        const Vec2 size = parent.Size * (AnchorMax - AnchorMin) + SizeDelta;
        return {-size * Pivot, size};
    }

    // The pivot in the parent's space.
    Vec2 PositionIn(const Rect& parent) const
    {
        return parent.Min + parent.Size * (AnchorMin + (AnchorMax - AnchorMin) * Pivot) + AnchoredPos;
    }
};
}
