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
class PanelsCheck
{
public:
    void Run(const GameHarness& game);

private:
    // That screen shows the progress as it was at its opening.
    bool _wasAreaScreenHidden = false;
};

// Both orders screens and the storage, with their van blocks.
class WorkshopCheck
{
public:
    void Run(const GameHarness& game);

private:
    // The needs' buff since before the active screen opened, or none. The player's estimates do not follow it at once.
    std::optional<float> _steadyBuff;
};

void CheckShop(const GameHarness& game);

// The offers, their icons and their screens, which may be one frame behind them.
class OffersCheck
{
public:
    void Run(const GameHarness& game);

private:
    // One can follow the other: a relocation may discard an offer in the frame in which its screen opens.
    bool _wasScreenMissing = false;
    bool _wasOfferMissing = false;
};

// For the screens that show an order.
class Shown;
void ExpectOrderShown(const GameHarness& game, const Shown& card, int orderId);
}
