/*
 * Gives active orders the frame's seconds and settles each repair that has just ended. Init
 * fetches the clock and the two UI parts, so it must come before the first Run. Complete then
 * frees the repairer, grants the reward and removes the order.
 */
#pragma once

#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Rewards/RewardsCommands.h"
#include "Game/Features/Staff/StaffEvents.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "engine/core/Time.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Runs the repairs, and pays for and removes each order whose repair ends.
class OrderCompleteSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    void Complete(int id);
    // The order's card while the screen is shown, otherwise the panel's toggle. The card must
    // still exist, so this is called before the removal is announced.
    Engine::Node& GetFlyIconSourceRt(int id) const;

    Vesk::IVeskSignalWrite<OrderRemovedEv>* _removedEv = nullptr;
    Vesk::IVeskSignalWrite<StaffStateChangedEv>* _staffStateChangedEv = nullptr;
    Vesk::IVeskNfSignalWrite<RewardGrantCmd>* _rewardGrantCmd = nullptr;
    OrdersService* _ordersService = nullptr;
    StaffService* _staffService = nullptr;
    MoneyService* _moneyService = nullptr;
    VESK_INJECT(OrderCompleteSystem, _removedEv, _staffStateChangedEv, _rewardGrantCmd, _ordersService, _staffService,
                _moneyService);

    const Engine::Time* _time = nullptr;
    UiOrdersActiveScreen* _screen = nullptr;
    UiBotPanel* _botPanel = nullptr;
};
}
