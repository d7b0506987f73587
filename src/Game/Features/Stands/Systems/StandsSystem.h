/*
 * Links purchase commands with the services for stands, money and traits, and with the reward
 * commands. It stores no purchase state: levels and prices live in StandsService and the balance
 * in MoneyService, so each Run decides from their current values. The price must be read before
 * the level is raised, because IncLvl replaces it with the next one. Init must come before Run,
 * since a star reward uses the tab pointer.
 */
#pragma once

#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Money/MoneyEvents.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Rewards/RewardsCommands.h"
#include "Game/Features/Stands/StandsCommands.h"
#include "Game/Features/Stands/StandsEvents.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Features/Traits/TraitsService.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Stands::inline Systems
{
// Builds or raises a stand for soft money, and rewards each new star with hard money.
class StandsSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    // The stand must have an item in the shop's stands tab, from which the reward command takes
    // its source.
    void GrantStarReward(const ConfigStand& stand);

    Vesk::IVeskSignalRead<StandPurchaseCmd>* _purchaseCmd = nullptr;
    Vesk::IVeskSignalWrite<StandPurchasedEv>* _purchasedEv = nullptr;
    Vesk::IVeskSignalWrite<MsChangedEv>* _msChangedEv = nullptr;
    Vesk::IVeskSignalWrite<TraitsChangedEv>* _traitsChangedEv = nullptr;
    Vesk::IVeskNfSignalWrite<RewardGrantCmd>* _rewardGrantCmd = nullptr;
    StandsService* _standsService = nullptr;
    MoneyService* _moneyService = nullptr;
    TraitsService* _traitsService = nullptr;
    AreaService* _areaService = nullptr;
    VESK_INJECT(StandsSystem, _purchaseCmd, _purchasedEv, _msChangedEv, _traitsChangedEv, _rewardGrantCmd,
                _standsService, _moneyService, _traitsService, _areaService);

    UiShopStandsTab* _ui = nullptr;
};
}
