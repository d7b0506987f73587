#pragma once

#include <algorithm>
#include <cstdint>

namespace Engine
{
// The frame clock, in seconds. It moves only when a frame is stepped, so time in the background does not count.
class Time
{
public:
    // A stall must not let the game jump ahead.
    static constexpr float MAX_DELTA = 1.0f / 3;

    void Advance(float realDelta)
    {
        _unscaledDelta = std::clamp(realDelta, 0.0f, MAX_DELTA);
        _delta = _unscaledDelta * _scale;
        _unscaledNow += _unscaledDelta;
        _now += _delta;
        ++_frameCount;
    }

    float Delta() const { return _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }

    // Doubles, because after a few hours a float no longer tells two frames apart well.
    double Now() const { return _now; }
    double UnscaledNow() const { return _unscaledNow; }

    std::int64_t FrameCount() const { return _frameCount; }

    // A new scale applies from the next frame.
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    float _delta = 0;
    float _unscaledDelta = 0;
    double _now = 0;
    double _unscaledNow = 0;
    std::int64_t _frameCount = 0;
    float _scale = 1;
    int _targetFrameRate = 30;
};
}
