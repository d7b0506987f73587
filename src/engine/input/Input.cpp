/*
 * Replays queued pointer actions frame by frame and turns them into handler calls. Each action
 * first moves the pointer, then presses or releases. A press remembers the nearest enabled tap and
 * drag handlers as weak references; once the pointer reaches the threshold, the tap handler is let
 * go and the drag handler takes over. BeginFrame must come first, because it stores the scene that
 * the other steps use.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/platform/IDisplay.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{
// How far a press may wander and still be a tap, as a share of the screen's shorter side.
constexpr float DRAG_THRESHOLD = 0.02f;

template <typename Handler>
std::weak_ptr<Node> FindHandlerNode(Node* node)
{
    for (; node; node = node->Parent())
        if (auto* handler = node->Find<Handler>(); handler && dynamic_cast<Component&>(*handler).IsEnabled())
            return node->Weak();
    return {};
}
}

template <typename Handler>
void Input::Send(const std::weak_ptr<Node>& node, void (Handler::*callback)(const PointerEvent&)) const
{
    // A node destroyed since the press gets no call.
    if (const auto target = node.lock())
        _scene->GetFacilities().Log.Guard([&] { (target->Find<Handler>()->*callback)({_position}); });
}

void Input::BeginFrame(const Scene& scene)
{
    _scene = &scene;
    _wasPressed = false;
    _pressedKeys = std::exchange(_queuedKeys, {});

    // What follows a release waits for the next frame, so that each of two quick taps counts.
    for (bool isReleased = false; !isReleased && !_queue.empty(); _queue.pop_front())
    {
        isReleased = _queue.front().Action == EPointerAction::Release;
        Apply(_queue.front());
    }
}

void Input::Cancel(const Scene& scene)
{
    _queue.clear();
    _queuedKeys.clear();
    // With empty queues this only clears the last frame's press flag and keys and sets the scene
    // for EndPress.
    BeginFrame(scene);
    EndPress();
}

bool Input::WasKeyPressed(EKey key) const
{
    return std::ranges::find(_pressedKeys, key) != _pressedKeys.end();
}

bool Input::IsPointerOverUi() const
{
    // In the frame of a press, what the press hit counts, even if its handler has since changed
    // the scene.
    return _wasPressed ? _isPressOnUi : _scene && _scene->HitTest(_position);
}

void Input::Apply(const QueuedAction& queued)
{
    _position = queued.Position;
    Move();
    if (queued.Action == EPointerAction::Press)
        Press();
    else if (queued.Action == EPointerAction::Release)
        Release();
}

void Input::Press()
{
    EndPress();
    Node* hit = _scene->HitTest(_position);
    _isHeld = true;
    _wasPressed = true;
    _isPressOnUi = hit != nullptr;
    _pressPosition = _position;
    _pressed = FindHandlerNode<IPointerHandler>(hit);
    _draggable = FindHandlerNode<IDragHandler>(hit);
    Send(_pressed, &IPointerHandler::OnPointerDown);
}

void Input::Move()
{
    if (_isDragging)
        return Send(_draggable, &IDragHandler::OnDrag);

    const Vec2 screen = _scene->GetFacilities().Display.Size();
    const float threshold = std::min(screen.x, screen.y) * DRAG_THRESHOLD;
    // Without a drag handler a press stays a tap however far it wanders. At 1080 by 1920 the
    // threshold is 21.6.
    if (_draggable.expired() || SqrLength(_position - _pressPosition) < threshold * threshold)
        return;

    _isDragging = true;
    Send(std::exchange(_pressed, {}), &IPointerHandler::OnPointerUp);
    Send(_draggable, &IDragHandler::OnBeginDrag);
}

void Input::Release()
{
    const std::weak_ptr<Node> pressed = _pressed;
    // Two empty references also match, after a drag or a press on nothing, but Send then does
    // nothing.
    const bool isClick = FindHandlerNode<IPointerHandler>(_scene->HitTest(_position)).lock() == pressed.lock();
    // Empties _pressed, hence the copy, and sends OnPointerUp before OnClick.
    EndPress();
    if (isClick)
        Send(pressed, &IPointerHandler::OnClick);
}

void Input::EndPress()
{
    _isHeld = false;
    Send(std::exchange(_pressed, {}), &IPointerHandler::OnPointerUp);
    if (std::exchange(_isDragging, false))
        Send(_draggable, &IDragHandler::OnEndDrag);
    _draggable.reset();
}
}
