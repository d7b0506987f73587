#pragma once

#include "Game/Features/Money/ESource.h"
#include "support/GameHarness.h"

#include <map>

namespace Game::inline Features::inline FastOffers
{
class Offer;
}

namespace Testing
{
// How often each thing got done, by its name.
using Tally = std::map<std::string, long>;

// Tells what a frame got done by comparing the game after it with the game before it.
class FrameScore
{
public:
    explicit FrameScore(const GameHarness& game);

    void AddTo(Tally& tally) const;

private:
    int CountLevels() const;
    int CountRewards(Game::ESource source) const;
    bool WasOfferTaken() const;

    const GameHarness& _game;
    int _area;
    int _levels;
    int _activeOrdersCount;
    bool _isVanGoing;
    float _needsSum;
    const Game::Offer* _applying;
};
}
