/*
 * Plays a row of tween steps along one clock, forwards or backwards. Advance moves _time, then
 * TrySeekForward or SeekBackward brings _current and the values in line with it. SetDirection
 * starts and stops the timeline and enters it in the schedule; it also changes _course, by which a
 * running forward seek notices that a callback took over.
 */
#include "engine/tweens/Timeline.h"

#include <utility>

namespace Engine
{
Timeline::Timeline(std::vector<TweenStep> steps, Schedule& schedule) : _schedule(schedule)
{
    for (TweenStep& step : steps)
    {
        const float startTime = _duration;
        _duration += step.Duration;
        _entries.push_back({std::move(step), startTime});
    }
}

void Timeline::SetDirection(int direction)
{
    ++_course;
    const bool isAtEnd = direction > 0 ? _current == _entries.size() : _time == 0;
    _direction = isAtEnd ? 0 : direction;
    // The flag keeps the timeline from being listed twice. A shared_ptr must already own it, or
    // shared_from_this throws.
    if (IsPlaying() && !std::exchange(_isScheduled, true))
        _schedule.push_back(shared_from_this());
}

void Timeline::Rewind()
{
    _time = 0;
    SeekBackward();
}

void Timeline::Complete()
{
    if (_isLooping)
        return;

    // OnEnd may drop the last other reference.
    const auto keepAlive = shared_from_this();
    SetDirection(0);
    _time = _duration;
    TrySeekForward();
}

void Timeline::Advance(float delta)
{
    if (_direction < 0)
    {
        _time = std::max(_time - delta, 0.0f);
        SeekBackward();
        return SetDirection(-1);
    }

    const float time = _time + delta;
    _time = std::min(time, _duration);
    if (!TrySeekForward() || _current < _entries.size())
        return;
    // A looping timeline of no length must stop here, since fmod by 0 gives NaN.
    if (!_isLooping || _duration <= 0)
        return SetDirection(0);

    Rewind();
    // With a duration of 2, a time of 2.25 goes on at 0.25.
    _time = std::fmod(time, _duration);
    TrySeekForward();
}

bool Timeline::TryLeaveSchedule()
{
    _isScheduled = IsPlaying();
    return !_isScheduled;
}

// Brings the values up to _time. False when a call on the way paused, restarted or dropped the tween.
bool Timeline::TrySeekForward()
{
    const unsigned course = _course;
    while (_current < _entries.size() && course == _course)
    {
        Entry& entry = _entries[_current];
        if (_time < entry.StartTime + entry.Step.Duration)
        {
            Apply(entry, (_time - entry.StartTime) / entry.Step.Duration);
            break;
        }

        Apply(entry, 1);
        // Counted as finished before OnEnd runs, so that a callback which rewinds is not undone
        // afterwards.
        ++_current;
        if (entry.Step.OnEnd)
            entry.Step.OnEnd();
    }
    return course == _course;
}

// Takes the values back to _time, the latest step first. A step that was never reached is left alone.
void Timeline::SeekBackward()
{
    // When several steps write the same value, going down leaves it at the start of the earliest.
    for (std::size_t i = std::min(_current + 1, _entries.size()); i-- > 0;)
    {
        Entry& entry = _entries[i];
        _current = i;
        if (_time > entry.StartTime)
            return Apply(entry, (_time - entry.StartTime) / entry.Step.Duration);
        if (entry.From)
            Apply(entry, 0);
    }
}

void Timeline::Apply(Entry& entry, float progress)
{
    const TweenStep& step = entry.Step;
    if (!step.Write)
        return;
    // Read once and kept, so a relative step starts from the same place in each loop: 10 with a
    // target of 5 goes to 15, and not on to 20 the next time.
    if (!entry.From)
        entry.From = step.Read();

    const Vec2 to = step.IsRelative ? *entry.From + step.Target : step.Target;
    step.Write(progress >= 1 ? to : *entry.From + (to - *entry.From) * Ease(step.Ease, progress));
}
}
