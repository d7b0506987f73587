/*
 * Switches the van block between the cargo count with its buttons and the countdown without them.
 */
#include "Game/UI/Orders/UiOrdersVan.h"

namespace Game::inline UI::inline Orders
{
void UiOrdersVan::SetIdle(int cargoCountCurr, int cargoCountMax)
{
    // Both states write the same text, so the next countdown must be written even for the same
    // time.
    _secsLeft.Reset();
    ShowCargoCount(_refs.StateText, _refs.StateIdleLocStr, cargoCountCurr, cargoCountMax);
    SetButtonsShown(true);
}

void UiOrdersVan::SetGoing(float secsLeft)
{
    if (_secsLeft.TryChange(secsLeft))
        ShowCountdown(_refs.StateText, _refs.StateGoingLocStr, secsLeft);
    SetButtonsShown(false);
}
}
