/*
 * Moves a pended order to the active ones on command.
 */
#include "Game/Features/Orders/Systems/OrderTakeSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void OrderTakeSystem::Run()
{
    if (_takeCmd->IsEmpty())
        return;

    const int id = _takeCmd->GetAny().Id;
    // The free slot has to be checked here, because TakeOrder itself does not look.
    if (!_ordersService->IsValid(id) || !_ordersService->CanTakeOrder() || !_ordersService->IsPended(id))
        return;

    _ordersService->TakeOrder(id);
    _takenEv->Add().Set(id);
}
}
