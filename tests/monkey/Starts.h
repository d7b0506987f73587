#pragma once

#include "support/GameHarness.h"

namespace Testing
{
// Where a game of the monkey begins.
struct Start
{
    std::string Name;
    const Game::Content& (*Content)();

    // Null for a new game.
    Game::ModelsCtx (*Save)(const Game::ConfigsCtx& configs, Engine::IRandom& random) = nullptr;

    // Whether the save is damaged at the start, and again now and then.
    bool IsDamaged = false;
};

const std::vector<Start>& AllStarts();
}
