/*
 * Puts a countdown on an icon. Show hides the timer each time, so SetTimerVisible has to come
 * after it.
 */
#include "Game/UI/FastOffers/UiFastOfferTimerIcon.h"

#include "Game/Helpers/StrHelper.h"
#include "engine/scene/Node.h"

namespace Game::inline UI::inline FastOffers
{
void UiFastOfferTimerIcon::Show()
{
    UiIcon::Show();
    _refs.TimerGO.SetActive(false);
}

void UiFastOfferTimerIcon::SetTimerVisible()
{
    _refs.TimerGO.SetActive(true);
}

void UiFastOfferTimerIcon::SetTimer(float secs)
{
    // 59.4 and then 59.3 give the same whole second, so the second call leaves the text alone.
    if (_shownSecs.TryChange(secs))
        _refs.TimerText.SetText(StrHelper::StrTimeMS(secs));
}
}
