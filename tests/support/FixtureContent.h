#pragma once

#include "Game/Configs/Loading/Content.h"

namespace Testing
{
inline constexpr const char* FIXTURE_CONFIG_DIR = SPANNER_FIXTURES_DIR "/content/config";

// A small game in round numbers that no tuning of the shipped one changes. It borrows the shipped texts and pictures.
inline const Game::Content& FixtureContent()
{
    static const Game::Content content = Game::LoadContent(SPANNER_ASSETS_DIR, FIXTURE_CONFIG_DIR);
    return content;
}
}
