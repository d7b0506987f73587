#pragma once

#include "monkey/Checks.h"
#include "monkey/Tally.h"

namespace Testing
{
// A game that is checked and scored after every frame and every restart. Any fault is thrown.
class WatchedGame
{
public:
    // A tester's game has the console and its hot keys.
    WatchedGame(const GameOptions& options, bool isTester, Tally& tally);

    GameHarness& Harness() { return _game; }
    long FramesCount() const { return _framesCount; }

    void Step(float delta);
    void VisitBackground();
    void Restart();

    // Starts again without a word to the running game, which loses what it has not saved.
    void Kill();
    void RestartDamaged(Engine::IRandom& random);

    // With time stopped, clicks a button that changes the game, even if it is disabled. The game must change exactly
    // when the button looked enabled.
    void Probe(Engine::Node& button);

private:
    // Those that remember the frame before, and so start afresh when the game has run unwatched.
    struct FrameChecks
    {
        PanelsCheck Panels;
        WorkshopCheck Workshop;
        OffersCheck Offers;
    };

    void Launch();
    void ExpectSavedGame();
    void WaitForSplash();
    void StepStill();

    GameHarness _game;
    Tally& _tally;
    FrameChecks _checks;
    Game::ModelsCtx _saved;
    long _framesCount = 0;
};
}
