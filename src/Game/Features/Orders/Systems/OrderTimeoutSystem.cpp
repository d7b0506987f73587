/*
 * Ages each pended order by the frame time and removes those that run out.
 */
#include "Game/Features/Orders/Systems/OrderTimeoutSystem.h"

#include "Game/Contexts/ICtxForSystems.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void OrderTimeoutSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _time = &ICtxForSystems::From(initData).Time();
}

void OrderTimeoutSystem::Run()
{
    // RemoveOrder runs inside this loop, so its body must not ask for PendedOrdersIds again.
    for (const int id : _ordersService->PendedOrdersIds())
    {
        if (!_ordersService->TryTimeoutPendedOrder(id, _time->Delta()))
            continue;

        _ordersService->RemoveOrder(id);
        _removedEv->Add().Set(id, false);
    }
}
}
