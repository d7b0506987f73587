/*
 * Connects tween handles to their timelines. A handle passes each operation on to the timeline it
 * holds, or does nothing when empty, while the tweener makes timelines and moves the scheduled
 * ones on once per update.
 */
#include "engine/tweens/Tween.h"

#include "engine/core/Log.h"
#include "engine/tweens/Timeline.h"

namespace Engine
{
Tween& Tween::operator=(Tween&& other) noexcept
{
    // Taking the timeline out first lets a tween survive being moved onto itself, as Kill then
    // finds nothing to stop.
    std::shared_ptr<Timeline> timeline = std::move(other._timeline);
    Kill();
    _timeline = std::move(timeline);
    return *this;
}

bool Tween::IsPlaying() const
{
    return _timeline && _timeline->IsPlaying();
}

float Tween::Duration() const
{
    return _timeline ? _timeline->Duration() : 0;
}

void Tween::SetLooping(bool isLooping)
{
    if (_timeline)
        _timeline->SetLooping(isLooping);
}

void Tween::PlayForward()
{
    if (_timeline)
        _timeline->SetDirection(1);
}

void Tween::PlayBackward()
{
    if (_timeline)
        _timeline->SetDirection(-1);
}

void Tween::Pause()
{
    if (_timeline)
        _timeline->SetDirection(0);
}

void Tween::Restart()
{
    if (_timeline)
        _timeline->Rewind();
    PlayForward();
}

void Tween::Complete()
{
    if (_timeline)
        _timeline->Complete();
}

void Tween::Kill()
{
    // The schedule may share ownership of the timeline, so letting go of it alone would leave it
    // playing.
    Pause();
    _timeline.reset();
}

Tween Tweener::Play(std::vector<TweenStep> steps)
{
    Tween tween = Prepare(std::move(steps));
    tween.PlayForward();
    return tween;
}

Tween Tweener::Prepare(std::vector<TweenStep> steps)
{
    return Tween(std::make_shared<Timeline>(std::move(steps), _scheduled));
}

void Tweener::Update(float delta)
{
    // By index, because a call may start tweens; those wait for the next frame.
    for (std::size_t i = 0, count = _scheduled.size(); i < count; ++i)
        if (Timeline& timeline = *_scheduled[i]; timeline.IsPlaying())
            _log.Guard([&] { timeline.Advance(delta); });
    // Dropping waits until the loop is over, since erasing earlier would shift the indexes.
    std::erase_if(_scheduled, [](const auto& timeline) { return timeline->TryLeaveSchedule(); });
}
}
