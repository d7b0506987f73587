/*
 * Declares a system that listens for one command and reaches into ten services, so that a
 * relocation is carried out in one place. It can write three events, for the area, the soft money
 * and the traits, through which other systems learn of the change. Its fields are injected
 * pointers, and what lasts between runs lives in the services.
 */
#pragma once

#include "Game/Features/Area/AreaCommands.h"
#include "Game/Features/Area/AreaEvents.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Traits/TraitsService.h"
#include "Game/Features/Upgrades/UpgradesService.h"
#include "Game/Features/Van/VanService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Area::inline Systems
{
// Relocates the business: all soft money is given up, and all that belongs to an area starts afresh.
class AreaChangeSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    // With no state of its own, the system has nothing to set up before its first run.
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    Vesk::IVeskSignalRead<AreaChangeCmd>* _areaChangeCmd = nullptr;
    // AreaProgressSystem answers this by working out its totals again, and UiAreaSystem by hiding
    // the area screen.
    Vesk::IVeskSignalWrite<AreaChangedEv>* _areaChangedEv = nullptr;
    Vesk::IVeskSignalWrite<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalWrite<TraitsChangedEv>* _traitsChangedEv = nullptr;
    AreaService* _areaService = nullptr;
    MoneyService* _moneyService = nullptr;
    StandsService* _standsService = nullptr;
    UpgradesService* _upgradesService = nullptr;
    OrdersService* _ordersService = nullptr;
    StorageService* _storageService = nullptr;
    VanService* _vanService = nullptr;
    StaffService* _staffService = nullptr;
    // ResetOffers destroys the Offer objects of the earlier area, so hold no reference to one
    // across a relocation.
    FastOffersService* _fastOffersService = nullptr;
    TraitsService* _traitsService = nullptr;
    VESK_INJECT(AreaChangeSystem, _areaChangeCmd, _areaChangedEv, _msChangedEv, _traitsChangedEv, _areaService,
                _moneyService, _standsService, _upgradesService, _ordersService, _storageService, _vanService,
                _staffService, _fastOffersService, _traitsService);
};
}
