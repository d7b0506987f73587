#pragma once

#include "support/GameHarness.h"

// What must hold after every frame. Each check throws std::runtime_error at the first thing that does not.
// They work out what is allowed from the numbers, and not with the game's own rules, which they would only repeat.
namespace Testing
{
// Money, counts, and who is busy.
void CheckState(const GameHarness& game);

// That the progress, if it were saved now, would load without a repair.
void CheckSaveIsSound(const GameHarness& game);

// The counters, the toggles, the needs and the area screen.
void CheckPanels(const GameHarness& game);

// Both orders screens and the storage, with their van blocks.
void CheckWorkshop(const GameHarness& game);

void CheckShop(const GameHarness& game);

// The offers, their icons and their screens, which may be one frame behind them.
class OffersCheck
{
public:
    void Run(const GameHarness& game);

private:
    bool _wasScreenBehind = false;
};

// For the screens that show an order.
class Shown;
void ExpectOrderShown(const GameHarness& game, const Shown& card, int orderId);
}
