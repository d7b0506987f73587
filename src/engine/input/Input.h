#pragma once

#include "engine/input/Keys.h"
#include "engine/input/PointerHandlers.h"

#include <deque>
#include <memory>
#include <vector>

namespace Engine
{
class Node;
class Scene;

// The primary pointer (the mouse, or the first finger down) and the keys. The host queues what happens; each frame
// hands it to the scene's buttons and lists, and keeps the state for those who ask.
class Input
{
public:
    enum class EPointerAction
    {
        Move,
        Press,
        Release,
    };

    // The position is in screen pixels from the bottom-left corner.
    void QueuePointer(EPointerAction action, Vec2 position) { _queue.push_back({action, position}); }
    void QueueKey(EKey key) { _queuedKeys.push_back(key); }

    void BeginFrame(const Scene& scene);

    // Ends a press without a click and forgets what is queued, for when the release will never be seen.
    void Cancel(const Scene& scene);

    Vec2 PointerPosition() const { return _position; }
    bool IsPointerHeld() const { return _isHeld; }
    bool WasPointerPressed() const { return _wasPressed; }
    bool WasKeyPressed(EKey key) const;

    // In the frame of a press this is about the place of the press, wherever the pointer went afterwards.
    bool IsPointerOverUi() const;

private:
    struct QueuedAction
    {
        EPointerAction Action;
        Vec2 Position;
    };

    void Apply(const QueuedAction& queued);
    void Press();
    void Move();
    void Release();
    void EndPress();

    template <typename Handler>
    void Send(const std::weak_ptr<Node>& node, void (Handler::*callback)(const PointerEvent&)) const;

    const Scene* _scene = nullptr;
    std::deque<QueuedAction> _queue;
    std::vector<EKey> _queuedKeys;
    std::vector<EKey> _pressedKeys;

    Vec2 _position{};
    Vec2 _pressPosition{};
    bool _isHeld = false;
    bool _wasPressed = false;
    bool _isPressOnUi = false;
    bool _isDragging = false;
    std::weak_ptr<Node> _pressed;
    std::weak_ptr<Node> _draggable;
};
}
