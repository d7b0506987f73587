/*
 * Joins the offer flow to money, orders, traits and rewards: apply commands and screen closings
 * come in, and the outcome goes out as signals and commands. Each kind of offer has its own try
 * method, which returns false before changing anything when its conditions are not met. Init must
 * run first, as the UI pointers are used without a check.
 */
#pragma once

#include "Game/Features/FastOffers/FastOffersCommands.h"
#include "Game/Features/FastOffers/FastOffersEvents.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Rewards/RewardsCommands.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Traits/TraitsService.h"
#include "Game/UI/FastOffers/UiFastOfferOrdersScreen.h"
#include "Game/UI/UiCtx.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline FastOffers::inline Systems
{
// Ends the open offer: the player takes it, or its screen closes.
class FastOfferApplyEndSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // Judges by whether the screen is really shown, not by whether it was asked for.
    void HandleOpening(Offer& offer);
    void HandleApply(Offer& offer);
    void HandleCancel(Offer& offer);
    // Taking and closing both end here, so both write the applied signal.
    void Finish(Offer& offer);

    // Picks the method by the offer's runtime type. True means that the effects are done and the
    // offer can be finished.
    bool TryApply(Offer& offer, bool isFromAd);
    bool TryApplySimple(const SimpleOffer& offer, bool isFromAd);
    bool TryApplyDetails(const DetailsOffer& offer);
    bool TryApplyOrders(const OrdersOffer& offer, bool isFromAd);
    bool TryApplyTempTrait(TempTraitOffer& offer, bool isFromAd);
    // Takes the cost from the balance only if the balance covers it.
    bool TryPay(float costMs);
    // Writes one command per reward, so an empty list writes none.
    void Grant(const RewardList& rewards);

    Vesk::IVeskSignalRead<FastOfferApplyCmd>* _applyCmd = nullptr;
    Vesk::IVeskSignalRead<ScreenHiddenEv>* _screenHiddenEv = nullptr;
    Vesk::IVeskSignalWrite<FastOfferAppliedEv>* _appliedEv = nullptr;
    Vesk::IVeskSignalWrite<FastOfferRemovedEv>* _removedEv = nullptr;
    Vesk::IVeskSignalWrite<FastOfferActivatedEv>* _activatedEv = nullptr;
    Vesk::IVeskSignalWrite<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalWrite<TraitsChangedEv>* _traitsChangedEv = nullptr;
    Vesk::IVeskSignalWrite<OrderTakenEv>* _orderTakenEv = nullptr;
    Vesk::IVeskNfSignalWrite<RewardGrantCmd>* _rewardGrantCmd = nullptr;
    FastOffersService* _fastOffersService = nullptr;
    MoneyService* _moneyService = nullptr;
    TraitsService* _traitsService = nullptr;
    OrdersService* _ordersService = nullptr;
    VESK_INJECT(FastOfferApplyEndSystem, _applyCmd, _screenHiddenEv, _appliedEv, _removedEv, _activatedEv, _msChangedEv,
                _traitsChangedEv, _orderTakenEv, _rewardGrantCmd, _fastOffersService, _moneyService, _traitsService,
                _ordersService);

    const UiCtx* _ui = nullptr;
    // Tells which of the two orders is selected at the moment of taking.
    const UiFastOfferOrdersScreen* _ordersScreen = nullptr;
};
}
