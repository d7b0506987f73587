/*
 * Declares a system that keeps the active orders screen in step with the game. Init and Run are
 * the entry points, and the private methods range from a full reset of the cards to the state or
 * repair progress of one order. The injected signals cover changes in orders, staff, storage, van,
 * traits, money, area and screens, while the injected services hold the values behind them. The
 * cargo has no signal here, so its last count is kept in a field for comparison.
 */
#pragma once

#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Orders/RepairRules.h"
#include "Game/Features/Screens/ScreensEvents.h"
#include "Game/Features/Staff/StaffEvents.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageEvents.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Van/VanEvents.h"
#include "Game/Features/Van/VanService.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Keeps a card for every active order, in the state that tells the player what to do next.
class UiOrdersActiveSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    void ResetAll();
    void AddOrder(int orderId);
    void FollowEvents();
    void UpdateAllStates();
    void UpdateState(int orderId);
    void UpdateRepairProgress(int orderId);
    void UpdateActiveOrdersCount();
    void UpdateStaffCount();
    bool CanLoadAnyDetail(int orderId) const;
    // Builds a fresh rules object from the injected services at each call, so nothing has to be
    // kept in step. It dereferences all four pointers and must not be called before the injection
    // has filled them.
    RepairRules Rules() const { return {*_ordersService, *_storageService, *_staffService, *_moneyService}; }

    Vesk::IVeskSignalRead<OrderTakenEv>* _takenEv = nullptr;
    Vesk::IVeskSignalRead<OrderRemovedEv>* _removedEv = nullptr;
    Vesk::IVeskSignalRead<OrderRepairStartedEv>* _repairStartedEv = nullptr;
    Vesk::IVeskSignalRead<StaffStateChangedEv>* _staffStateChangedEv = nullptr;
    Vesk::IVeskSignalRead<StorageCountChangedEv>* _storageCountChangedEv = nullptr;
    Vesk::IVeskSignalRead<VanStateChangedEv>* _vanStateChangedEv = nullptr;
    Vesk::IVeskSignalRead<TraitsChangedEv>* _traitsChangedEv = nullptr;
    Vesk::IVeskSignalRead<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalRead<AreaChangedEv>* _areaChangedEv = nullptr;
    Vesk::IVeskSignalRead<ScreenShownEv>* _screenShownEv = nullptr;
    OrdersService* _ordersService = nullptr;
    StorageService* _storageService = nullptr;
    VanService* _vanService = nullptr;
    StandsService* _standsService = nullptr;
    StaffService* _staffService = nullptr;
    MoneyService* _moneyService = nullptr;
    // Names every signal and service pointer declared above. A new dependency has to be added here
    // as well as declared, since the fields start as null.
    VESK_INJECT(UiOrdersActiveSystem, _takenEv, _removedEv, _repairStartedEv, _staffStateChangedEv,
                _storageCountChangedEv, _vanStateChangedEv, _traitsChangedEv, _msChangedEv, _areaChangedEv,
                _screenShownEv, _ordersService, _storageService, _vanService, _standsService, _staffService,
                _moneyService);
    VESK_ORDER(UiOrdersActiveSystem, Vesk::VeskAfterAll());

    // Starts as null and is not part of the injection list, so it has to be set before a method
    // uses it.
    UiOrdersActiveScreen* _screen = nullptr;

    // The cargo that the cards' van buttons were last judged by. This system reads no event about it.
    int _cargoCount = 0;
};
}
