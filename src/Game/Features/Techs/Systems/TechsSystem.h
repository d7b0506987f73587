/*
 * Turns a purchase command into a paid level: it takes the money, raises the level, reports both
 * and has the trait values rebuilt. The checks come before the first change, so a refused command
 * leaves everything as it was.
 */
#pragma once

#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Techs/TechsCommands.h"
#include "Game/Features/Techs/TechsEvents.h"
#include "Game/Features/Techs/TechsService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Traits/TraitsService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Techs::inline Systems
{
// Sells a level of a tech for hard money.
class TechsSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    // Empty, as Run needs nothing beyond the injected members.
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    Vesk::IVeskSignalRead<TechPurchaseCmd>* _purchaseCmd = nullptr;
    Vesk::IVeskSignalWrite<TechPurchasedEv>* _purchasedEv = nullptr;
    Vesk::IVeskSignalWrite<MhChangedEv>* _mhChangedEv = nullptr;
    // Passed to UpdateValues, which raises it after the rebuild.
    Vesk::IVeskSignalWrite<TraitsChangedEv>* _traitsChangedEv = nullptr;
    TechsService* _techsService = nullptr;
    MoneyService* _moneyService = nullptr;
    TraitsService* _traitsService = nullptr;
    VESK_INJECT(TechsSystem, _purchaseCmd, _purchasedEv, _mhChangedEv, _traitsChangedEv, _techsService, _moneyService,
                _traitsService);
};
}
