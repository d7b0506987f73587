/*
 * Declares a system that turns order events into cards and keeps each card's take button in line
 * with the free slots. The service owns the list of orders, while the screen holds the cards under
 * the order ids. Init has to run before Run, because it finds the screen and builds the first
 * cards.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/UI/Orders/UiOrdersPendedScreen.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Keeps a card for every pended order.
class UiOrdersPendedSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    void ResetAll();
    void AddOrder(int orderId);
    void UpdateTakeReady(int orderId);
    void UpdateAllTakeReady();
    void UpdateSlotsFreeCount();

    Vesk::IVeskSignalRead<OrderCreatedEv>* _createdEv = nullptr;
    Vesk::IVeskSignalRead<OrderRemovedEv>* _removedEv = nullptr;
    Vesk::IVeskSignalRead<OrderTakenEv>* _takenEv = nullptr;
    Vesk::IVeskSignalRead<TraitsChangedEv>* _traitsChangedEv = nullptr;
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    Vesk::IVeskSignalRead<ScreenShownEv>* _screenShownEv = nullptr;
    OrdersService* _ordersService = nullptr;
    StandsService* _standsService = nullptr;
    // Every signal and service pointer above is listed here, while the screen is left out because
    // Init looks it up in the UI.
    VESK_INJECT(UiOrdersPendedSystem, _createdEv, _removedEv, _takenEv, _traitsChangedEv, _areaChangedEv,
                _screenShownEv, _ordersService, _standsService);
    VESK_ORDER(UiOrdersPendedSystem, Vesk::VeskAfterAll());

    UiOrdersPendedScreen* _screen = nullptr;
};
}
