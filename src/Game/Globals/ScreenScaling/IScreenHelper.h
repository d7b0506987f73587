#pragma once

#include "engine/core/Math.h"

namespace Engine
{
class Node;
struct PointerEvent;
}

namespace Game::inline Globals::inline ScreenScaling
{
// Converts between screen pixels, canvas points (from the main canvas's bottom-left corner), canvas-local points (from
// its centre) and world points.
class IScreenHelper
{
public:
    virtual ~IScreenHelper() = default;

    // The pointer, in canvas points.
    virtual Engine::Vec2 CursorToCanvasPos() const = 0;

    // A point outside the game's viewport counts as on its edge.
    virtual Engine::Vec2 CursorToWorldPos() const = 0;
    virtual Engine::Vec2 PedToWorldPos(const Engine::PointerEvent& event) const = 0;
    virtual Engine::Vec2 CursorToWorldPos(Engine::Vec2 cursor) const = 0;

    // The node's pivot, as a canvas-local point.
    virtual Engine::Vec2 GetRtCanvasPos(const Engine::Node& rt) const = 0;

    // The node's `desiredPivot` point, measured from the canvas's `desiredAnchor` point.
    virtual Engine::Vec2 GetRtCanvasPos(const Engine::Node& rt, Engine::Vec2 desiredAnchor,
                                        Engine::Vec2 desiredPivot) const = 0;

    // Takes a canvas point. The left and bottom edges are inside; the right and top edges are not.
    virtual bool IsCanvasPosInRt(Engine::Vec2 canvasPos, const Engine::Node& rt) const = 0;

    // Gives a canvas-local point.
    virtual Engine::Vec2 WorldPosToCanvasPos(Engine::Vec2 world) const = 0;

    // Takes screen pixels, and does not clamp them.
    virtual Engine::Vec2 CanvasPosToWorldPos(Engine::Vec2 pos) const = 0;

    virtual Engine::Rect MainCanvasRect() const = 0;
};
}
