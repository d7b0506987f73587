#pragma once

#include "monkey/Starts.h"
#include "monkey/WatchedGame.h"

#include <deque>

namespace Testing
{
// Plays one game with random gestures. The start and the seed decide everything, the language included.
class Monkey
{
public:
    Monkey(const Start& start, std::uint64_t seed, Tally& tally);

    // Goes on until the game has run at least that many frames, or throws its first fault.
    void Play(long framesCount);

    long FramesCount() const { return _watched.FramesCount(); }
    const std::deque<std::string>& LastGestures() const { return _lastGestures; }

private:
    using EAction = Engine::Input::EPointerAction;

    void TapButton();
    void TapButtonAgainAndAgain();
    void TapTwoButtonsAtOnce();
    void HoldButton();
    void ProbeButton();
    void TapAnywhere();
    void Drag();
    void Idle();
    void PressHotKey();
    void CatchOffer();
    void ChangePace();
    void Resize();
    void VisitBackground();
    void Restart();
    void Draw();
    void Rasterise();

    std::vector<Engine::Node*> SeenButtons();
    Engine::Vec2 AimAtButton();
    Engine::Vec2 AnyPoint();
    bool Chance(float chance) { return _random.Value() < chance; }
    void Queue(EAction action, Engine::Vec2 point) { _game.Facilities().Input.QueuePointer(action, point); }
    void QueueTap(Engine::Vec2 point);
    void Step(int framesCount = 1);
    void Note(const std::string& gesture);

    const Start& _start;
    Engine::Random _random;
    WatchedGame _watched;
    GameHarness& _game = _watched.Harness();

    // The length of most frames for now.
    float _pace = Engine::Time::MAX_DELTA;
    std::deque<std::string> _lastGestures;
};
}
