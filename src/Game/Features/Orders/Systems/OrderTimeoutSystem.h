/*
 * Passes the frame's seconds to each pended order and announces each one that times out as
 * removed, with the same false flag as a cancelled order.
 */
#pragma once

#include "Game/Features/Orders/OrdersEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "engine/core/Time.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Removes the pended orders that have waited too long.
class OrderTimeoutSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData& initData) override;
    void Run() override;

private:
    Vesk::IVeskSignalWrite<OrderRemovedEv>* _removedEv = nullptr;
    OrdersService* _ordersService = nullptr;
    VESK_INJECT(OrderTimeoutSystem, _removedEv, _ordersService);

    // Taken from the context in Init, which must come before Run.
    const Engine::Time* _time = nullptr;
};
}
