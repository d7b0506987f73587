/*
 * Declares a system that reads order, screen and area events and drives one toggle's indicator.
 * The widgets are looked up in Init, which therefore has to come before Run. The on state is kept
 * here too, so that Run can compare it with the order list.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/UI/BotPanel/UiBotPanelToggle.h"
#include "Game/UI/Orders/UiOrdersPendedScreen.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Marks the pended orders' toggle when there is news behind it.
class UiOrdersPendedIndicatorSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // Asks the service anew at each call, so the answer is right even when no event told of a
    // change.
    bool HasOrders() const { return !_ordersService->PendedOrdersIds().empty(); }
    void Set(bool isOn);

    Vesk::IVeskSignalRead<OrderCreatedEv>* _createdEv = nullptr;
    Vesk::IVeskSignalRead<OrderRemovedEv>* _removedEv = nullptr;
    Vesk::IVeskSignalRead<ScreenShownEv>* _screenShownEv = nullptr;
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    OrdersService* _ordersService = nullptr;
    VESK_INJECT(UiOrdersPendedIndicatorSystem, _createdEv, _removedEv, _screenShownEv, _areaChangedEv, _ordersService);

    UiBotPanelToggle* _toggle = nullptr;
    UiOrdersPendedScreen* _screen = nullptr;
    // Mirrors the value last given to the toggle; change it only through Set.
    bool _isOn = false;
};
}
