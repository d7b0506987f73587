/*
 * Switches the van block between parked and going, and moves the van along its line.
 */
#include "Game/UI/Storage/UiStorageVan.h"

namespace Game::inline UI::inline Storage
{
void UiStorageVan::SetGoing(bool isGoing)
{
    _refs.StateIdleGO.SetActive(!isGoing);
    _refs.StateGoingGO.SetActive(isGoing);
}

void UiStorageVan::SetGoingProgress(float pos, float secsLeft, bool isComingBack)
{
    _refs.PathVanRt.AnchoredPos.x = _refs.PathLineRt.Size().x * pos;
    _refs.PathVanRt.Scale.x = isComingBack ? -1 : 1;
    if (_secsLeft.TryChange(secsLeft))
        ShowCountdown(_refs.GoingTimerText, _refs.GoingTimerLocStr, secsLeft);
}
}
