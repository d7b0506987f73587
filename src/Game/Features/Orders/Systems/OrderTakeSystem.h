/*
 * Reads a take command, has the orders service make the order active, and announces it so that the
 * active orders' screen can add a card. A command that fails a check is ignored without an event.
 */
#pragma once

#include "Game/Features/Orders/OrdersCommands.h"
#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Takes a pended order into a free active slot.
class OrderTakeSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    Vesk::IVeskSignalRead<OrderTakeCmd>* _takeCmd = nullptr;
    Vesk::IVeskSignalWrite<OrderTakenEv>* _takenEv = nullptr;
    OrdersService* _ordersService = nullptr;
    VESK_INJECT(OrderTakeSystem, _takeCmd, _takenEv, _ordersService);
};
}
