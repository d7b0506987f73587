/*
 * Turns the frame's signals into first step events. Run only finds out what happened, and
 * TrySendEv lets the service decide whether it is new.
 */
#include "Game/Features/GameStats/Systems/GameStatsFirstStepsSystem.h"

namespace Game::inline Features::inline GameStats::inline Systems
{
void GameStatsFirstStepsSystem::Run()
{
    using enum EGameStatsFirstStep;

    if (!_washTapEv->IsEmpty())
        TrySendEv(WashTapped);
    if (!_washCompletedEv->IsEmpty())
        TrySendEv(WashCompleted);
    if (!_orderTakenEv->IsEmpty())
        TrySendEv(OrderTaken);
    // An order can also be removed uncompleted, so each event is checked.
    for (const OrderRemovedEv& ev : *_orderRemovedEv)
    {
        if (ev.IsCompleted)
            TrySendEv(OrderCompleted);
    }
    // The event tells of some change, so the service is asked whether the van is going now.
    if (!_vanStateChangedEv->IsEmpty() && _vanService->IsGoing())
        TrySendEv(VanSent);
    if (!_standPurchasedEv->IsEmpty())
        TrySendEv(StandLvlUp);
    for (const StandPurchasedEv& ev : *_standPurchasedEv)
    {
        // Going from star 1 to 1 is only a level, from 1 to 2 also a star.
        if (ev.OldStar != ev.NewStar)
            TrySendEv(StandStarUp);
    }
    if (!_upgradePurchasedEv->IsEmpty())
        TrySendEv(UpgradePurchased);
    if (!_needOptionAppliedEv->IsEmpty())
        TrySendEv(NeedOptionApplied);
    if (!_fastOfferAppliedEv->IsEmpty())
        TrySendEv(FastOfferApplied);
}

void GameStatsFirstStepsSystem::TrySendEv(EGameStatsFirstStep step)
{
    if (_gameStatsService->TryCompleteFirstStep(step))
        _firstStepEv->Add().Set(step);
}
}
