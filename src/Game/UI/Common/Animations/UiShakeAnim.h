#pragma once

#include "Game/UI/Common/Animations/RepeatingTween.h"

namespace Game::inline UI::inline Common::inline Animations
{
// Rocks a node from side to side at an interval. Not a component: a widget keeps it as a member, made from its Refs.
class UiShakeAnim
{
public:
    struct Refs
    {
        Engine::Node& ShakeRt;
    };

    explicit UiShakeAnim(Refs refs);

    // One shake, which ends upright.
    static std::vector<Engine::TweenStep> Steps(Engine::Node& shakeRt);

    void Begin(float intervalSec) { _shake.BeginLoop(intervalSec); }
    void Stop() { _shake.Stop(); }

private:
    RepeatingTween _shake;
};
}
