#pragma once

#include "support/GameHarness.h"
#include "support/SaveAt.h"

namespace Testing
{
// A state of the game worth looking at, and the way there from a start with the shipped content.
struct Shot
{
    std::string Name;

    // Gives the save to start from; without it the game is new.
    std::function<Game::ModelsCtx(const Game::ConfigsCtx&)> Save;

    std::function<void(GameHarness&)> Play;

    // Off for a shot of the start-up itself.
    bool StartsAtOnce = true;
};

inline std::vector<Shot>& AllShots()
{
    static std::vector<Shot> shots;
    return shots;
}

// A file adds its shots by defining one of these.
struct ShotList
{
    ShotList(std::initializer_list<Shot> shots) { AllShots().insert(AllShots().end(), shots); }
};
}
