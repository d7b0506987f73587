#pragma once

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Models/ModelsCtx.h"

namespace Testing
{
// A point in a game.
struct Stage
{
    int Area = 1;

    // The share of their levels that the area's stands, its upgrades and the techs have. Every stand is built.
    float Progress = 0;

    float Ms = 0;
    int Mh = 0;
};

// A save at that point, with full needs, a base stock of every detail and no orders.
Game::ModelsCtx SaveAt(const Game::ConfigsCtx& configs, const Stage& stage);
}
