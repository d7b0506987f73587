#pragma once

#include "Game/UI/Common/Animations/RepeatingTween.h"

namespace Game::inline UI::inline Common::inline Animations
{
// Swells a node and lets it shrink back. Not a component: a widget keeps it as a member, made from its Refs.
class UiPulseAnim
{
public:
    struct Refs
    {
        float Duration = 0;
        float ScaleDelta = 0;
        Engine::Node& Rt;
    };

    explicit UiPulseAnim(Refs refs);

    Engine::Node& Rt() const { return _refs.Rt; }

    void PlayOnce() { _pulse.PlayOnce(); }
    void BeginLoop(float intervalSec) { _pulse.BeginLoop(intervalSec); }
    void Stop() { _pulse.Stop(); }

private:
    std::vector<Engine::TweenStep> Steps() const;

    Refs _refs;
    RepeatingTween _pulse;
};
}
