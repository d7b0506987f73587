/*
 * Declares the system that reads a cancel command, removes the order through the orders service
 * and announces the removal, all within one Run.
 */
#pragma once

#include "Game/Features/Orders/OrdersCommands.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Turns a pended order away. An active order cannot be cancelled.
class OrderCancelSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    Vesk::IVeskSignalRead<OrderCancelCmd>* _cancelCmd = nullptr;
    // Raised with false here, while a completed repair raises it with true.
    Vesk::IVeskSignalWrite<OrderRemovedEv>* _removedEv = nullptr;
    OrdersService* _ordersService = nullptr;
    VESK_INJECT(OrderCancelSystem, _cancelCmd, _removedEv, _ordersService);
};
}
