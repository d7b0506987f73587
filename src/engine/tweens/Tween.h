#pragma once

#include "engine/tweens/TweenStep.h"

#include <memory>
#include <vector>

namespace Engine
{
class Log;
class Timeline;

// Owns an animation, which can be played again and again. Dropping or replacing it stops the animation where it is.
// On an empty tween every operation does nothing.
class [[nodiscard]] Tween
{
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}
    Tween(Tween&&) = default;
    Tween& operator=(Tween&& other) noexcept;
    ~Tween() { Kill(); }

    explicit operator bool() const { return _timeline != nullptr; }
    bool IsPlaying() const;
    float Duration() const;

    // A looping tween jumps back to its start at the end, for ever, and cannot be completed.
    void SetLooping(bool isLooping);

    // Both go on from where the tween stands.
    void PlayForward();
    void PlayBackward();

    void Pause();

    // Puts everything back to where it started and plays forward.
    void Restart();

    // Jumps to the end, making the calls on the way.
    void Complete();

    void Kill();

private:
    std::shared_ptr<Timeline> _timeline;
};

// Makes tweens and moves the playing ones on, once a frame, in scaled time.
class Tweener
{
public:
    explicit Tweener(Log& log) : _log(log) {}

    // The steps follow one another. Prepare leaves the tween paused at its start.
    Tween Play(std::vector<TweenStep> steps);
    Tween Prepare(std::vector<TweenStep> steps);

    void Update(float delta);

private:
    Log& _log;
    std::vector<std::shared_ptr<Timeline>> _scheduled;
};
}
