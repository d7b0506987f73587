/*
 * Computes the next position of scrolled content, each axis on its own. StartDrag puts the axes
 * into a drag, and UpdateAndGetContentPos then steps them: Drag follows the touch, Release picks
 * an eased motion when it ends, and Coast plays that motion until the axis is idle. The caller
 * passes in the current position and has to keep the returned one, since the speed at release is
 * measured between the two latest positions. UpdateBounds has to supply the ends before anything
 * is clamped to them.
 */
#include "Game/UI/Common/Scroll/ScrollEngine.h"

#include "Game/UI/Common/Scroll/EaseHelper.h"
#include "engine/core/Time.h"

#include <stdexcept>

namespace Game::inline UI::inline Common::inline Scroll
{
namespace
{
constexpr std::array AXES{0, 1};
constexpr float MANUAL_SCROLL_DURATION = 1;
}

ScrollEngine::Inertia::Result ScrollEngine::Inertia::Move(float pos, double now) const
{
    const float progress = Engine::Clamp01(static_cast<float>(now - StartTime) / Duration);
    const auto ease = Type == EType::OutExpo ? EaseHelper::OutExpo : EaseHelper::InOutSin;
    // OutExpo covers most of the way early: halfway through its duration, a move from 0 to 100 is
    // already at 96.875.
    const float newPos = ease(progress, StartPos, EndPos);
    return {newPos, newPos - pos, progress};
}

float ScrollEngine::MinMax::Clamp(float val) const
{
    // std::clamp has undefined behaviour for such a range, so it is refused first.
    if (Min > Max)
        throw std::invalid_argument("the minimum of a scroll range is above its maximum");
    return std::clamp(val, Min, Max);
}

float ScrollEngine::MinMax::SnappedClamp(float val, float step) const
{
    // Clamping comes after snapping, so the end stays reachable between steps: with Min 0, Max 280
    // and step 100, 260 snaps to 300 and is cut to 280.
    return step > 0 ? Clamp(Min + step * std::nearbyint((val - Min) / step)) : val;
}

ScrollEngine::ScrollEngine(const Config& config, const Engine::Time& time) : _config(config), _time(time) {}

void ScrollEngine::UpdateBounds(const Engine::Rect& bounds)
{
    const Engine::Vec2 spring(_config.SpringDeltaMax);
    // Negating swaps the corners, so the old maximum becomes the new minimum: 0 to 300 turns into
    // -300 to 0.
    _boundsPos = {_config.IsPosNegative ? -bounds.Max() : bounds.Min, bounds.Size};
    _boundsSpring = Engine::Rect::Between(_boundsPos.Min - spring, _boundsPos.Max() + spring);
}

void ScrollEngine::StartManualScrollToPos(Engine::Vec2 contentPos, Engine::Vec2 targContentPos)
{
    const Engine::Vec2 target =
        ScrollHelper::Clamp(_boundsPos, _config.IsPosNegative ? -targContentPos : targContentPos);
    for (const int axis : AXES)
        if (IsScrolled(axis))
            StartMotion(axis, EState::ManualTarget, MANUAL_SCROLL_DURATION, contentPos[axis], target[axis]);
}

void ScrollEngine::StartDrag(Engine::Vec2 touchPos, Engine::Vec2 contentPos)
{
    _touchStartPos = touchPos;
    _contentStartPos = _contentLastFramePos = contentPos;
    SetState(EState::Drag);
}

void ScrollEngine::ShiftDrag(Engine::Vec2 shift)
{
    // Moving both by the same amount keeps the offset from the finger and leaves the shift out of
    // the step that Release measures.
    _contentStartPos += shift;
    _contentLastFramePos += shift;
}

Engine::Vec2 ScrollEngine::SetPos(Engine::Vec2 newPos)
{
    SetToIdle();
    // Unlike the target of a manual scroll, the position is taken with its own sign, also where
    // positions are negative.
    return ScrollHelper::Clamp(_boundsPos, newPos);
}

Engine::Vec2 ScrollEngine::UpdateAndGetContentPos(bool isTouching, Engine::Vec2 touchPos, Engine::Vec2 contentPos)
{
    for (const int axis : AXES)
        if (IsScrolled(axis))
            contentPos[axis] = Step(axis, isTouching, touchPos[axis], contentPos[axis]);
    return contentPos;
}

bool ScrollEngine::IsScrolled(int axis) const
{
    return ScrollHelper::Contains(_config.Direction,
                                  axis == 0 ? EScrollDirection::Horizontal : EScrollDirection::Vertical);
}

void ScrollEngine::SetState(EState state)
{
    for (Axis& axis : _axes)
        axis.State = state;
}

void ScrollEngine::StartMotion(int axis, EState state, float duration, float from, float to)
{
    const auto type = state == EState::InertSpringBack ? Inertia::EType::InOutSin : Inertia::EType::OutExpo;
    // Replaces the state and the motion together, so the new ease is timed from now.
    _axes[axis] = {state, {type, _time.Now(), duration, from, to}};
}

float ScrollEngine::Step(int axis, bool isTouching, float touch, float pos)
{
    if (_axes[axis].State == EState::Idle)
        return pos;
    if (_axes[axis].State != EState::Drag)
        return Coast(axis, pos);
    if (isTouching)
        return Drag(axis, touch, pos);

    // The frame of the release leaves the content where it is; the motion shows from the next
    // update.
    Release(axis, pos);
    return pos;
}

float ScrollEngine::Drag(int axis, float touch, float pos)
{
    // Stored before the move, so that at release the difference from the current position is the
    // last drag step.
    _contentLastFramePos[axis] = pos;
    const float moved = touch - _touchStartPos[axis];
    const float delta = (_config.IsInversed ? -moved : moved) * _config.DragSensitivity;
    // A relative drag starts from the current position in each frame, so a finger held away from
    // its starting point keeps the content moving. Otherwise the displacement is added to where
    // the content was when the drag began.
    const float raw = _config.IsRelative ? pos - delta : _contentStartPos[axis] + delta;
    const float pulled = MinMax::Of(_boundsSpring, axis).Clamp(raw);
    const float end = MinMax::Of(_boundsPos, axis).Clamp(pulled);
    // With a SpringDeltaMax of 0 both ranges are the same and this return is taken, which keeps
    // the division below from being 0 by 0.
    if (pulled == end)
        return pulled;

    // The band gives less the further it is pulled.
    const float stretch = pulled - end;
    // With a SpringDeltaMax of 200, a stretch of 100 shows as about 67 and the largest one, 200,
    // as 100.
    return end + stretch * _config.SpringDeltaMax / (std::abs(stretch) + _config.SpringDeltaMax);
}

void ScrollEngine::Release(int axis, float pos)
{
    const MinMax bounds = MinMax::Of(_boundsPos, axis);
    if (!bounds.Contains(pos))
        return StartMotion(axis, EState::InertAfterDragInSpringArea, _config.SpringAfterDragDuration, pos,
                           bounds.Clamp(pos));

    const float duration = _config.InertiaAfterDragDuration;
    // Sizes the move so that it carries on at the speed of the drag. With a duration of 1 and a
    // frame of 0.1 the first frame covers half the move, so a last step of 10 gives a distance of
    // 20.
    const float distance = EaseHelper::GetOutExpoDistance(duration, _time.Delta(), pos - _contentLastFramePos[axis]);
    const float target = pos + distance * _config.InertiaAfterDragDistanceK;
    // A target past an end is kept unclamped, so that Coast can notice the crossing and start the
    // spring.
    StartMotion(axis, EState::InertAfterDrag, duration, pos,
                bounds.Contains(target) ? bounds.SnappedClamp(target, _config.SnapSize[axis]) : target);
}

float ScrollEngine::Coast(int axis, float pos)
{
    const auto [state, motion] = _axes[axis];
    const MinMax bounds = MinMax::Of(_boundsPos, axis);
    const Inertia::Result move = motion.Move(pos, _time.Now());
    // Only a fling is tested against the ends, because the spring states themselves move outside
    // them.
    if (state == EState::InertAfterDrag && !bounds.Contains(move.NewPos))
    {
        // After a stall, or a while on a hidden screen, one move can be the whole rest of a fling.
        const float reached = MinMax::Of(_boundsSpring, axis).Clamp(move.NewPos);
        const float overshoot = MinMax{-_config.SpringDeltaMax, _config.SpringDeltaMax}.Clamp(move.DeltaPos);
        // The slowdown aims past the end by the size of the last move. With an end at 1000, a
        // fling going from 990 to 1030 slows down towards 1040 and then springs back to 1000.
        StartMotion(axis, EState::InertSpringSlowdown, _config.SpringSlowdownDuration, reached,
                    bounds.Clamp(reached) + overshoot);
        return reached;
    }
    if (move.Progress < 1)
        return move.NewPos;
    if (state == EState::InertSpringSlowdown)
    {
        StartMotion(axis, EState::InertSpringBack, _config.SpringBackDuration, move.NewPos, bounds.Clamp(move.NewPos));
        return move.NewPos;
    }

    // The ease stops a thousandth short, so a target just past an end is never seen to cross it.
    _axes[axis].State = EState::Idle;
    // Clamping to the current bounds also covers an UpdateBounds made while the motion was
    // running.
    return bounds.Clamp(motion.EndPos);
}

bool ScrollHelper::Contains(ScrollEngine::EScrollDirection flags, ScrollEngine::EScrollDirection value)
{
    // Comparing with the value rather than with zero demands all its bits: Horizontal does not
    // contain Both, as 1 & 3 is 1.
    return (static_cast<int>(flags) & static_cast<int>(value)) == static_cast<int>(value);
}

Engine::Vec2 ScrollHelper::Clamp(const Engine::Rect& rect, Engine::Vec2 point)
{
    return {ScrollEngine::MinMax::Of(rect, 0).Clamp(point.x), ScrollEngine::MinMax::Of(rect, 1).Clamp(point.y)};
}
}
