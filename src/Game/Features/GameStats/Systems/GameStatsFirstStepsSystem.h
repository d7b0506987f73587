/*
 * Listens to nine signals from other features and writes one of its own when a step is done for
 * the first time. The record of completed steps is in the model behind GameStatsService, so this
 * system keeps no state and needs no setup. A further step takes an enum value, a check in Run
 * and, if it has a new source, a field in the injection list.
 */
#pragma once

#include "Game/Features/FastOffers/FastOffersEvents.h"
#include "Game/Features/GameStats/GameStatsEvents.h"
#include "Game/Features/GameStats/GameStatsService.h"
#include "Game/Features/Needs/NeedsEvents.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Stands/StandsEvents.h"
#include "Game/Features/Upgrades/UpgradesEvents.h"
#include "Game/Features/Van/VanEvents.h"
#include "Game/Features/Van/VanService.h"
#include "Game/Features/Washing/WashingEvents.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline GameStats::inline Systems
{
// Announces each thing that the player does for the first time in a saved game.
class GameStatsFirstStepsSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    // The service tests and records the step in one call, so a repeat in this frame or a later one
    // writes nothing.
    void TrySendEv(EGameStatsFirstStep step);

    Vesk::IVeskSignalRead<WashTapEv>* _washTapEv = nullptr;
    Vesk::IVeskSignalRead<WashCompletedEv>* _washCompletedEv = nullptr;
    Vesk::IVeskSignalRead<OrderTakenEv>* _orderTakenEv = nullptr;
    // Counts only when its IsCompleted flag is set.
    Vesk::IVeskSignalRead<OrderRemovedEv>* _orderRemovedEv = nullptr;
    Vesk::IVeskSignalRead<VanStateChangedEv>* _vanStateChangedEv = nullptr;
    // Serves two steps: any purchase, and one that changes the star.
    Vesk::IVeskSignalRead<StandPurchasedEv>* _standPurchasedEv = nullptr;
    Vesk::IVeskSignalRead<UpgradePurchasedEv>* _upgradePurchasedEv = nullptr;
    Vesk::IVeskSignalRead<NeedOptionAppliedEv>* _needOptionAppliedEv = nullptr;
    Vesk::IVeskSignalRead<FastOfferAppliedEv>* _fastOfferAppliedEv = nullptr;
    Vesk::IVeskSignalWrite<GameStatsFirstStepEv>* _firstStepEv = nullptr;
    GameStatsService* _gameStatsService = nullptr;
    // Gives the van's current state, which Run checks after a change event.
    VanService* _vanService = nullptr;
    VESK_INJECT(GameStatsFirstStepsSystem, _washTapEv, _washCompletedEv, _orderTakenEv, _orderRemovedEv,
                _vanStateChangedEv, _standPurchasedEv, _upgradePurchasedEv, _needOptionAppliedEv, _fastOfferAppliedEv,
                _firstStepEv, _gameStatsService, _vanService);
};
}
