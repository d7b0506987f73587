#pragma once

#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

namespace Game::inline UI::inline Common::inline ProgressBar
{
// A vertical bar that fills, over a given time, by growing its own node.
class UiProgressBarTimed : public Engine::Component
{
public:
    struct Refs
    {
        float MaxHeight = 0;
    };

    UiProgressBarTimed(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    // Goes on from the current height.
    void PlayFillingAnim(float durationSecs);

    // The progress is not clamped.
    void Set(float progress);
    float GetProgress() const;

private:
    Refs _refs;
    Engine::Tween _tweenFill;
};
}
