#pragma once

#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

namespace Game::inline UI::inline Common::inline ProgressBar
{
// A horizontal bar whose filler is OffsetLeft wide when empty and ends OffsetRight short of the bar's width when full.
class UiProgressBar : public Engine::Component
{
public:
    struct Refs
    {
        float OffsetLeft = 0;
        float OffsetRight = 0;

        // Anchored to the bar's left side, with its pivot on its own left side. The bar itself may be stretched.
        Engine::Node& FillerRT;

        // Progress per second.
        float Speed = 1;

        // Only a rise above this is animated.
        float MinChange = 0.1f;
    };

    UiProgressBar(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    void SetWithAnim(float progress);
    void SetWithoutAnim(float progress);

    // The whole length of the fill animation while it plays, else 0.
    float AnimDuration() const { return _tween.IsPlaying() ? _tween.Duration() : 0; }

    // How full the bar looks now.
    float CurrentProgress() const;

private:
    void SetUpOnce();
    float MaxWidth() const;
    Engine::Vec2 TargetSize(float progress) const;

    Refs _refs;
    bool _isSetup = false;
    Engine::Tween _tween;
};
}
