/*
 * Declares the system between the cargo commands and the van. Run hands a command to HandleAdd or
 * HandleRemove; a single kind and each detail of an order both end up in Add, where the room limit
 * of CargoRules applies. The system has no state of its own, as the cargo is held by VanService.
 */
#pragma once

#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Van/CargoRules.h"
#include "Game/Features/Van/VanCommands.h"
#include "Game/Features/Van/VanEvents.h"
#include "Game/Features/Van/VanService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Van::inline Systems
{
// Loads and unloads the parked van. It never loads more of a kind than the storage has room for.
class VanCargoSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    void HandleAdd(const VanCargoAddCmd& cmd);
    void HandleRemove(const VanCargoRemoveCmd& cmd);
    void AddOrder(int orderId);
    void Add(const ConfigDetailId& id, int count);
    // A missing or unknown mode throws std::invalid_argument. The result may exceed the room,
    // which Add then cuts.
    int GetCountToAdd(const ConfigDetailId& id, std::optional<EVanCargoAddMode> mode) const;
    // Holds references to the services, so its answers reflect the cargo as the previous Add left
    // it.
    CargoRules Rules() const { return {*_vanService, *_storageService, *_standsService, *_moneyService}; }

    Vesk::IVeskSignalRead<VanCargoAddCmd>* _addCmd = nullptr;
    Vesk::IVeskSignalRead<VanCargoRemoveCmd>* _removeCmd = nullptr;
    Vesk::IVeskSignalWrite<VanCargoChangedEv>* _cargoChangedEv = nullptr;
    VanService* _vanService = nullptr;
    StorageService* _storageService = nullptr;
    StandsService* _standsService = nullptr;
    OrdersService* _ordersService = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(VanCargoSystem, _addCmd, _removeCmd, _cargoChangedEv, _vanService, _storageService, _standsService,
                _ordersService, _moneyService);
};
}
