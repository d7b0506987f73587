#pragma once

#include "engine/core/Math.h"
#include "engine/tweens/Ease.h"

#include <functional>

namespace Engine
{
class Graphic;
class Node;

// One step of a tween: a value that moves, a pause or a call. The value starts from what it is when the step is
// first reached, and from that same start on every replay.
struct TweenStep
{
    float Duration = 0;
    EEase Ease = EEase::Linear;
    std::function<Vec2()> Read;
    std::function<void(Vec2)> Write;
    Vec2 Target{};
    bool IsRelative = false;
    std::function<void()> OnEnd;
};

// The steps to build tweens from. What a step animates must outlive its tween.
namespace Tweens
{
constexpr EEase DEFAULT_EASE = EEase::OutQuad;

// Anchored position.
TweenStep Move(Node& node, Vec2 to, float duration, EEase ease = DEFAULT_EASE);
TweenStep MoveX(Node& node, float to, float duration, EEase ease = DEFAULT_EASE);
TweenStep MoveY(Node& node, float to, float duration, EEase ease = DEFAULT_EASE);

// Size delta.
TweenStep Resize(Node& node, Vec2 to, float duration, EEase ease = DEFAULT_EASE);

TweenStep Scale(Node& node, float to, float duration, EEase ease = DEFAULT_EASE);
TweenStep Rotate(Node& node, float degrees, float duration, EEase ease = DEFAULT_EASE);
TweenStep RotateBy(Node& node, float degrees, float duration, EEase ease = DEFAULT_EASE);
TweenStep Fade(Graphic& graphic, float alpha, float duration, EEase ease = DEFAULT_EASE);
TweenStep Wait(float duration);

// Called when the tween passes it going forward. The action may restart or drop that very tween.
TweenStep Call(std::function<void()> action);
}
}
