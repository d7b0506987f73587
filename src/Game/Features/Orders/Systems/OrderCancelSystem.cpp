/*
 * Drops a pended order on command and reports its removal.
 */
#include "Game/Features/Orders/Systems/OrderCancelSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void OrderCancelSystem::Run()
{
    if (_cancelCmd->IsEmpty())
        return;

    const int id = _cancelCmd->GetAny().Id;
    // IsValid comes first because IsPended throws for an unknown id.
    if (!_ordersService->IsValid(id) || !_ordersService->IsPended(id))
        return;

    _ordersService->RemoveOrder(id);
    _removedEv->Add().Set(id, false);
}
}
