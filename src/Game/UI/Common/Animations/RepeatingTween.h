#pragma once

#include "engine/tasks/Task.h"
#include "engine/tweens/Tween.h"

namespace Game::inline UI::inline Common::inline Animations
{
// A tween that is built at its first use and then replayed, on demand or at a steady interval.
class RepeatingTween
{
public:
    using StepsFactory = std::function<std::vector<Engine::TweenStep>()>;

    RepeatingTween(const Engine::Node& target, StepsFactory makeSteps);
    RepeatingTween(const RepeatingTween&) = delete;

    void PlayOnce();

    // The first play comes one interval from now. Does nothing while a loop runs.
    void BeginLoop(float intervalSec);

    // Ends the loop and jumps to the end of the tween.
    void Stop();

private:
    void BuildOnce();
    Engine::Task<> Loop(float intervalSec);

    const Engine::Node& _target;
    StepsFactory _makeSteps;
    Engine::Tween _tween;
    Engine::Task<> _loop;
};
}
