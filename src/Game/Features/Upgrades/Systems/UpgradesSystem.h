/*
 * Declares the system that turns a purchase command into a paid level. Its one input is the
 * command signal; the results go out as money, purchase and trait events, while the level, the
 * balance and the trait values live in the three services. The system itself keeps no state
 * between runs.
 */
#pragma once

#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Traits/TraitsService.h"
#include "Game/Features/Upgrades/UpgradesCommands.h"
#include "Game/Features/Upgrades/UpgradesEvents.h"
#include "Game/Features/Upgrades/UpgradesService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Upgrades::inline Systems
{
// Sells a level of an upgrade for soft money.
class UpgradesSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    // Nothing to prepare: all the members are listed in VESK_INJECT.
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    Vesk::IVeskSignalRead<UpgradePurchaseCmd>* _purchaseCmd = nullptr;
    Vesk::IVeskSignalWrite<UpgradePurchasedEv>* _purchasedEv = nullptr;
    Vesk::IVeskSignalWrite<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalWrite<TraitsChangedEv>* _traitsChangedEv = nullptr;
    UpgradesService* _upgradesService = nullptr;
    MoneyService* _moneyService = nullptr;
    TraitsService* _traitsService = nullptr;
    VESK_INJECT(UpgradesSystem, _purchaseCmd, _purchasedEv, _msChangedEv, _traitsChangedEv, _upgradesService,
                _moneyService, _traitsService);
};
}
