/*
 * Builds a tween on first use and restarts it, either directly or from a coroutine that waits
 * between plays.
 */
#include "Game/UI/Common/Animations/RepeatingTween.h"

#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"

namespace Game::inline UI::inline Common::inline Animations
{
RepeatingTween::RepeatingTween(const Engine::Node& target, StepsFactory makeSteps)
    : _target(target), _makeSteps(std::move(makeSteps))
{
}

void RepeatingTween::PlayOnce()
{
    BuildOnce();
    _tween.Restart();
}

void RepeatingTween::BeginLoop(float intervalSec)
{
    BuildOnce();
    if (!_loop.IsPending())
        _loop = Loop(intervalSec);
}

void RepeatingTween::Stop()
{
    // The loop is cancelled first, so that it can't restart the tween once it is completed.
    _loop.Cancel();
    _tween.Complete();
}

void RepeatingTween::BuildOnce()
{
    if (!_tween)
        _tween = _target.GetScene().GetFacilities().Tweener.Prepare(_makeSteps());
}

Engine::Task<> RepeatingTween::Loop(float intervalSec)
{
    // The interval is brought to whole milliseconds: 0.25 becomes 250, and the wait is 0.25
    // seconds.
    const int wholeMilliseconds = Engine::ToInt(intervalSec * 1000);
    Engine::Scheduler& scheduler = _target.GetScene().GetFacilities().Scheduler;
    while (true)
    {
        co_await scheduler.Delay(static_cast<float>(wholeMilliseconds) / 1000);
        // Restarts even if the last play is still under way.
        _tween.Restart();
    }
}
}
