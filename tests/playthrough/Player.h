#pragma once

#include "playthrough/Shopper.h"
#include "playthrough/Treats.h"
#include "playthrough/Workshop.h"

namespace Testing
{
// A sensible but not perfect player of a game of its own, with the shipped content.
class Player
{
public:
    // Long frames keep hours of play down to seconds.
    static constexpr float FRAME_SECS = 0.1f;

    Player(std::uint64_t seed, const Habits& habits = {}, const std::optional<Game::ModelsCtx>& save = {});

    // Each is false if the timeline reaches maxSecs first.
    bool PlayUntil(const std::function<bool(const Business&)>& isDone, float maxSecs);
    bool FinishGame(float maxSecs) { return PlayUntil(&Business::IsGameComplete, maxSecs); }
    bool FinishArea(float maxSecs);

    const Business& GetBusiness() const { return _business; }
    const Timeline& GetTimeline() const { return _timeline; }

private:
    bool TryErrand();
    void Wash();

    Habits _habits;
    GameHarness _game;
    Business _business{_game};
    Hands _hands{_game};
    Timeline _timeline{_business};
    Errand::Means _means{_habits, _business, _hands, _timeline};
    Workshop _workshop{_means};
    Shopper _shopper{_means};
    Treats _treats{_means};
};
}
