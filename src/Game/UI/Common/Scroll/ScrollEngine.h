#pragma once

#include "engine/core/Math.h"

#include <array>

namespace Engine
{
class Time;
}

namespace Game::inline UI::inline Common::inline Scroll
{
// The motion of scrolled content, one state machine per axis: drag, inertia, snapping and the rubber band at the ends.
class ScrollEngine
{
public:
    enum class EScrollDirection
    {
        Horizontal = 1,
        Vertical = 2,
        Both = Horizontal | Vertical,
    };

    enum class EState
    {
        Idle,
        Drag,
        InertAfterDragInSpringArea,
        InertAfterDrag,
        InertSpringSlowdown,
        InertSpringBack,
        ManualTarget,
    };

    // How one list moves. Distances are in canvas units and durations in seconds of game time.
    struct Config
    {
        EScrollDirection Direction{};

        // Positions run from minus the range to 0, as for content that starts at the left and moves leftwards.
        bool IsPosNegative = false;
        bool IsInversed = false;

        // The finger's displacement is a speed per frame, not an offset.
        bool IsRelative = false;

        float DragSensitivity = 1;
        float InertiaAfterDragDuration = 1;
        float InertiaAfterDragDistanceK = 1;
        float SpringDeltaMax = 200;
        float SpringAfterDragDuration = 0.3f;
        float SpringSlowdownDuration = 0.05f;
        float SpringBackDuration = 0.3f;

        // 0 or less on an axis that does not snap.
        Engine::Vec2 SnapSize{};
    };

    // An eased move along one axis.
    struct Inertia
    {
        enum class EType
        {
            OutExpo,
            InOutSin,
        };

        // Where the move stands at some moment.
        struct Result
        {
            float NewPos = 0;
            float DeltaPos = 0;
            float Progress = 0;
        };

        Result Move(float pos, double now) const;

        EType Type = EType::OutExpo;
        double StartTime = 0;
        float Duration = 0;
        float StartPos = 0;
        float EndPos = 0;
    };

    // A range along one axis. Clamping into one whose Min is above its Max throws std::invalid_argument.
    struct MinMax
    {
        static MinMax Of(const Engine::Rect& rect, int axis) { return {rect.Min[axis], rect.Max()[axis]}; }

        bool Contains(float val) const { return val >= Min && val <= Max; }
        float Clamp(float val) const;

        // The nearest whole number of steps from Min. A step of 0 or less leaves the value as it is.
        float SnappedClamp(float val, float step) const;

        float Min = 0;
        float Max = 0;
    };

    ScrollEngine(const Config& config, const Engine::Time& time);

    void UpdateBounds(const Engine::Rect& bounds);
    const Engine::Rect& ContentPosBounds() const { return _boundsPos; }

    EState StateX() const { return _axes[0].State; }
    EState StateY() const { return _axes[1].State; }
    void SetToIdle() { SetState(EState::Idle); }

    // The target is a distance from the start, also where positions are negative.
    void StartManualScrollToPos(Engine::Vec2 contentPos, Engine::Vec2 targContentPos);
    void StartDrag(Engine::Vec2 touchPos, Engine::Vec2 contentPos);

    // The dragged content was moved by somebody else; the finger keeps its hold, and the move counts as no speed.
    void ShiftDrag(Engine::Vec2 shift);

    // Stops all motion and returns the nearest allowed position.
    Engine::Vec2 SetPos(Engine::Vec2 newPos);

    Engine::Vec2 UpdateAndGetContentPos(bool isTouching, Engine::Vec2 touchPos, Engine::Vec2 contentPos);

private:
    // The machine of one axis.
    struct Axis
    {
        EState State = EState::Idle;
        Inertia Motion;
    };

    bool IsScrolled(int axis) const;
    void SetState(EState state);
    void StartMotion(int axis, EState state, float duration, float from, float to);

    float Step(int axis, bool isTouching, float touch, float pos);
    float Drag(int axis, float touch, float pos);
    void Release(int axis, float pos);
    float Coast(int axis, float pos);

    Config _config;
    const Engine::Time& _time;
    Engine::Rect _boundsPos;
    Engine::Rect _boundsSpring;
    std::array<Axis, 2> _axes;
    Engine::Vec2 _contentStartPos{};
    Engine::Vec2 _contentLastFramePos{};
    Engine::Vec2 _touchStartPos{};
};

namespace ScrollHelper
{
// Whether every bit of the value is among the flags.
bool Contains(ScrollEngine::EScrollDirection flags, ScrollEngine::EScrollDirection value);

Engine::Vec2 Clamp(const Engine::Rect& rect, Engine::Vec2 point);
}
}
