/*
 * Watches two signals and, when either calls for it, has the orders service renew the estimates of
 * each active order; pended and temporary orders have none to renew.
 */
#pragma once

#include "Game/Features/Needs/NeedsEvents.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "veskframework/Systems/VeskSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Renews the repair estimates when a trait or the needs' buff changes.
class OrderTraitsChangeSystem final : public Vesk::IVeskInitSystem, public Vesk::IVeskRunSystem
{
public:
    void Init(Vesk::IVeskSystemsInitData&) override {}
    void Run() override;

private:
    // One flagged need event is enough; with no events the answer is false.
    bool IsBuffChanged() const;

    Vesk::IVeskSignalRead<NeedChangedEv>* _needChangedEv = nullptr;
    Vesk::IVeskSignalRead<TraitsChangedEv>* _traitsChangedEv = nullptr;
    OrdersService* _ordersService = nullptr;
    VESK_INJECT(OrderTraitsChangeSystem, _needChangedEv, _traitsChangedEv, _ordersService);
};
}
