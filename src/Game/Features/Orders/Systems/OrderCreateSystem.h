/*
 * Feeds the clock to the orders service, which keeps the countdown and builds the order; this
 * system only asks whether one is due and announces the new id.
 */
#pragma once

#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "engine/core/Time.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Brings in a new pended order each time the countdown ends.
class OrderCreateSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    Vesk::IVeskSignalWrite<OrderCreatedEv>* _createdEv = nullptr;
    OrdersService* _ordersService = nullptr;
    VESK_INJECT(OrderCreateSystem, _createdEv, _ordersService);

    // Null until Init, and Run does not check it.
    const Engine::Time* _time = nullptr;
};
}
