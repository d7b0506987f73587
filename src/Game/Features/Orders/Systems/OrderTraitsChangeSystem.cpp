/*
 * Recomputes the active orders' estimates after a trait or buff change.
 */
#include "Game/Features/Orders/Systems/OrderTraitsChangeSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void OrderTraitsChangeSystem::Run()
{
    if (_traitsChangedEv->IsEmpty() && !IsBuffChanged())
        return;

    for (const int id : _ordersService->ActiveOrdersIds())
        _ordersService->UpdateRepairDuration(id);
}

bool OrderTraitsChangeSystem::IsBuffChanged() const
{
    for (const NeedChangedEv& ev : *_needChangedEv)
    {
        // A need can change without changing the buff, and such events alone renew nothing.
        if (ev.IsBuffChanged)
            return true;
    }
    return false;
}
}
