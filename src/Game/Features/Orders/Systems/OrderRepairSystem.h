/*
 * Carries one start command through to a running repair. Run ignores the command if the order is
 * not active, is already being repaired, or lacks a repairer or details; otherwise it changes
 * staff, money, storage and the order in a single pass. The staff, money and storage services are
 * handed their event signals with each change, while the start of the repair is announced here.
 */
#pragma once

#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Orders/OrdersCommands.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Staff/StaffEvents.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Storage/StorageEvents.h"
#include "Game/Features/Storage/StorageService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Starts a repair, which takes a repairer, the order's details and, for a staff member, a fee.
class OrderRepairSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    // Takes the full count of each detail without looking at the stock, so HasDetails must have
    // passed first.
    void SpendDetails(int id);

    Vesk::IVeskSignalRead<OrderRepairStartCmd>* _repairStartCmd = nullptr;
    Vesk::IVeskSignalWrite<OrderRepairStartedEv>* _repairStartedEv = nullptr;
    Vesk::IVeskSignalWrite<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalWrite<StorageCountChangedEv>* _detailCountChangedEv = nullptr;
    Vesk::IVeskSignalWrite<StaffStateChangedEv>* _staffStateChangedEv = nullptr;
    OrdersService* _ordersService = nullptr;
    StaffService* _staffService = nullptr;
    StorageService* _storageService = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(OrderRepairSystem, _repairStartCmd, _repairStartedEv, _msChangedEv, _detailCountChangedEv,
                _staffStateChangedEv, _ordersService, _staffService, _storageService, _moneyService);
};
}
