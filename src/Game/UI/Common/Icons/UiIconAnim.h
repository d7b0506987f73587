#pragma once

#include "engine/tweens/Tween.h"

namespace Game::inline UI::inline Common::inline Icons
{
// A side icon's animations: appearing, disappearing, being pressed and shaking.
class UiIconAnim
{
public:
    struct Refs
    {
        // The node that scales, and the one that turns.
        Engine::Node& Rt;
        Engine::Node& ShakeRt;
    };

    explicit UiIconAnim(Refs refs) : _refs(refs) {}

    void Appear();
    void Disappear(std::function<void()> onComplete);
    void PressDown();
    void PressUp();
    void Shake() { _shakeTween.Restart(); }

    // Takes every animation to its end.
    void Free();

private:
    Engine::Tweener& Tweener() const;

    Refs _refs;
    Engine::Tween _pressTween;
    Engine::Tween _shakeTween;
    Engine::Tween _showTween;
    Engine::Tween _hideTween;
};
}
