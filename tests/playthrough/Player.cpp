/*
 * Plays by fixed priorities: each round does the first errand that has something to do, or washes
 * the car if none has, and then lets the timeline observe the outcome. PlayUntil repeats such
 * rounds until its condition holds or the time is up.
 */
#include "playthrough/Player.h"

namespace Testing
{
namespace
{
// The player looks up from the car only this often.
constexpr int TAPS_PER_SPELL = 6;
}

Player::Player(std::uint64_t seed, const Habits& habits, const std::optional<Game::ModelsCtx>& save)
    : _habits(habits), _game({.Content = &ShippedContent(), .Save = save, .Seed = seed, .Delta = FRAME_SECS})
{
}

bool Player::PlayUntil(const std::function<bool(const Business&)>& isDone, float maxSecs)
{
    // The goal is tested before the time, so one reached in the last round still counts. A round
    // that begins in time may end after maxSecs.
    while (!isDone(_business))
    {
        if (_timeline.Secs() >= maxSecs)
            return false;
        if (!TryErrand())
            Wash();
        _timeline.Observe();
    }
    return true;
}

bool Player::FinishArea(float maxSecs)
{
    const int area = _business.Area.Area();
    // The last area has no successor, so there the end of the game counts as finishing it.
    return PlayUntil([area](const Business& now) { return now.Area.Area() != area || now.IsGameComplete(); }, maxSecs);
}

// The most pressing first.
bool Player::TryErrand()
{
    // Both figures are read once, before an errand can change them. The chain below stops at the
    // first errand that succeeds.
    const float typicalRewardMs = _workshop.TypicalRewardMs();
    const float reserveMs = _workshop.ReserveMs();
    return _shopper.TryRelocate() || _workshop.TryStartRepair() || _treats.TryOffer(typicalRewardMs) ||
           _workshop.TryTakeOrder() || _workshop.TryRestock() || _treats.TryRaiseNeed(typicalRewardMs) ||
           _shopper.TryBuyWithCoins(reserveMs) || _shopper.TryImproveWashing(reserveMs) || _shopper.TryBuyTech();
}

void Player::Wash()
{
    // The scrubbing taps a fixed place on the display, which an open screen could cover.
    _hands.GoToStreet();
    for (int i = 0; i < TAPS_PER_SPELL; ++i)
        _hands.ScrubCar();
}
}
