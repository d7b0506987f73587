/*
 * Counts down with the frame time and adds a pended order when the countdown ends.
 */
#include "Game/Features/Orders/Systems/OrderCreateSystem.h"

#include "Game/Contexts/ICtxForSystems.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void OrderCreateSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _time = &ICtxForSystems::From(initData).Time();
}

void OrderCreateSystem::Run()
{
    if (!_ordersService->TryPopSecsBeforeNextOrder(_time->Delta()))
        return;

    // At most one order is added per frame, however long the frame was.
    const int id = _ordersService->AddPendedOrder();
    _createdEv->Add().Set(id);
}
}
