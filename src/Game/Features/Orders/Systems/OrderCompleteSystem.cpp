/*
 * Passes the frame time to each active order and settles those whose repair ends.
 */
#include "Game/Features/Orders/Systems/OrderCompleteSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void OrderCompleteSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    auto& ctx = ICtxForSystems::From(initData);
    _time = &ctx.Time();
    _screen = &ctx.Ui().GetScreen<UiOrdersActiveScreen>();
    _botPanel = &ctx.Ui().GetPanel<UiBotPanel>();
}

void OrderCompleteSystem::Run()
{
    // Complete removes orders while this walks their ids, so nothing in the loop may ask for
    // ActiveOrdersIds again: that would refresh the list being walked.
    for (const int id : _ordersService->ActiveOrdersIds())
    {
        if (_ordersService->TryEndRepair(id, _time->Delta()))
            Complete(id);
    }
}

void OrderCompleteSystem::Complete(int id)
{
    _staffService->SetFree(_ordersService->IsRepairingByStaff(id), *_staffStateChangedEv);
    auto reward = std::make_shared<RewardDescMsFixed>(_ordersService->GetRewardMs(id));
    _rewardGrantCmd->AddNf().Set(std::move(reward), ESource::Order, &GetFlyIconSourceRt(id));
    // Must follow the reads above, which throw once the id is gone.
    _ordersService->RemoveOrder(id);
    _removedEv->Add().Set(id, true);
}

Engine::Node& OrderCompleteSystem::GetFlyIconSourceRt(int id) const
{
    return _screen->IsShown() ? _screen->GetItem(id).GetNode() : _botPanel->ActiveOrders().GetNode();
}
}
