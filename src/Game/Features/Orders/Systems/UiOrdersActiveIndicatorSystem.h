/*
 * Keeps the mark on one toggle in step with orders, stock, van, staff, money and traits. Init sets
 * it once, so that it is right before the first signal; afterwards Run touches it only on a frame
 * with a signal. The answer is worked out afresh from the services each time, so the system itself
 * remembers nothing between runs but the toggle's pointer.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Staff/StaffEvents.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Storage/StorageEvents.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Van/VanEvents.h"
#include "Game/Features/Van/VanService.h"
#include "Game/UI/BotPanel/UiBotPanelToggle.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Marks the active orders' toggle while the player can do something about one of them.
class UiOrdersActiveIndicatorSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // False when there are no active orders; the search stops at the first ready one.
    bool IsAnyOrderReady() const;
    // Meant for active ids, since an unknown one would throw. An order already under repair needs
    // nothing more from the player, so it gives false.
    bool IsReady(int orderId) const;

    Vesk::IVeskSignalRead<OrderTakenEv>* _takenEv = nullptr;
    Vesk::IVeskSignalRead<StorageCountChangedEv>* _storageCountChangedEv = nullptr;
    Vesk::IVeskSignalRead<VanStateChangedEv>* _vanStateChangedEv = nullptr;
    Vesk::IVeskSignalRead<StaffStateChangedEv>* _staffStateChangedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<TraitsChangedEv>* _traitsChangedEv = nullptr;
    Vesk::IVeskSignalRead<OrderRepairStartedEv>* _repairStartedEv = nullptr;
    // Handled ahead of the other signals, which Run ignores on such a frame.
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    OrdersService* _ordersService = nullptr;
    StorageService* _storageService = nullptr;
    VanService* _vanService = nullptr;
    StaffService* _staffService = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(UiOrdersActiveIndicatorSystem, _takenEv, _storageCountChangedEv, _vanStateChangedEv,
                _staffStateChangedEv, _msChangedEv, _traitsChangedEv, _repairStartedEv, _areaChangedEv, _ordersService,
                _storageService, _vanService, _staffService, _moneyService);

    UiBotPanelToggle* _toggle = nullptr;
};
}
