/*
 * Builds the steps that a timeline runs. An animating step reaches its node or graphic through a
 * reader and a writer that capture it by reference. Every value travels as a Vec2, so a single
 * number is wrapped on reading and taken back from x on writing.
 */
#include "engine/tweens/TweenStep.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/Node.h"

namespace Engine::Tweens
{
namespace
{
TweenStep Animate(Vec2& value, Vec2 to, float duration, EEase ease)
{
    return {duration, ease, [&value] { return value; }, [&value](Vec2 next) { value = next; }, to};
}

TweenStep Animate(float& value, float to, float duration, EEase ease)
{
    return {duration, ease, [&value] { return Vec2(value); }, [&value](Vec2 next) { value = next.x; }, Vec2(to)};
}
}

TweenStep Move(Node& node, Vec2 to, float duration, EEase ease)
{
    return Animate(node.AnchoredPos, to, duration, ease);
}

TweenStep MoveX(Node& node, float to, float duration, EEase ease)
{
    return Animate(node.AnchoredPos.x, to, duration, ease);
}

TweenStep MoveY(Node& node, float to, float duration, EEase ease)
{
    return Animate(node.AnchoredPos.y, to, duration, ease);
}

TweenStep Resize(Node& node, Vec2 to, float duration, EEase ease)
{
    return Animate(node.SizeDelta, to, duration, ease);
}

TweenStep Scale(Node& node, float to, float duration, EEase ease)
{
    return Animate(node.Scale, Vec2(to), duration, ease);
}

TweenStep Rotate(Node& node, float degrees, float duration, EEase ease)
{
    return Animate(node.Rotation, degrees, duration, ease);
}

TweenStep RotateBy(Node& node, float degrees, float duration, EEase ease)
{
    // Target holds the degrees unchanged, and the flag alone sets this step apart from Rotate.
    TweenStep step = Rotate(node, degrees, duration, ease);
    step.IsRelative = true;
    return step;
}

TweenStep Fade(Graphic& graphic, float alpha, float duration, EEase ease)
{
    const auto read = [&graphic] { return Vec2(graphic.GetColor().A); };
    // The colour is read again at each write, so a change made to its other channels during the
    // fade is kept.
    const auto write = [&graphic](Vec2 next) { graphic.SetColor(graphic.GetColor().WithAlpha(next.x)); };
    return {duration, ease, read, write, Vec2(alpha)};
}

TweenStep Wait(float duration)
{
    // Read, Write and OnEnd stay empty, and calling an empty std::function throws, so they must be
    // tested before use.
    return {.Duration = duration};
}

TweenStep Call(std::function<void()> action)
{
    return {.OnEnd = std::move(action)};
}
}
