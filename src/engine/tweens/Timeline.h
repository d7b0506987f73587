#pragma once

#include "engine/tweens/TweenStep.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
// The steps of one tween and the place that it has reached in them.
class Timeline : public std::enable_shared_from_this<Timeline>
{
public:
    using Schedule = std::vector<std::shared_ptr<Timeline>>;

    Timeline(std::vector<TweenStep> steps, Schedule& schedule);

    bool IsPlaying() const { return _direction != 0; }
    float Duration() const { return _duration; }
    void SetLooping(bool isLooping) { _isLooping = isLooping; }

    // 1 plays forward, -1 backward, and 0 pauses.
    void SetDirection(int direction);

    void Rewind();
    void Complete();
    void Advance(float delta);

    // Whether the schedule may drop it. It puts itself back when it is played again.
    bool TryLeaveSchedule();

private:
    struct Entry
    {
        TweenStep Step;
        float StartTime = 0;
        std::optional<Vec2> From;
    };

    bool TrySeekForward();
    void SeekBackward();
    static void Apply(Entry& entry, float progress);

    std::vector<Entry> _entries;
    Schedule& _schedule;
    float _duration = 0;
    float _time = 0;
    std::size_t _current = 0;
    int _direction = 0;
    bool _isLooping = false;
    bool _isScheduled = false;

    // Counts the changes of course, so that a seek notices when one of its calls took over.
    unsigned _course = 0;
};
}
