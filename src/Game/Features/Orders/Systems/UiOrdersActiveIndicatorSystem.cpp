/*
 * Decides whether the active orders' toggle is marked, working it out again only when one of the
 * watched signals has arrived. An area change clears the mark at once and skips the check of the
 * orders.
 */
#include "Game/Features/Orders/Systems/UiOrdersActiveIndicatorSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/AnySignal.h"
#include "Game/Features/Orders/RepairRules.h"
#include "Game/UI/BotPanel/UiBotPanel.h"
#include "Game/UI/UiCtx.h"

#include <algorithm>

namespace Game::inline Features::inline Orders::inline Systems
{
void UiOrdersActiveIndicatorSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _toggle = &ICtxForSystems::From(initData).Ui().GetPanel<UiBotPanel>().ActiveOrders();
    _toggle->SetIndicator(IsAnyOrderReady());
}

void UiOrdersActiveIndicatorSystem::Run()
{
    if (AnySignal(_areaChangedEv))
        return _toggle->SetIndicator(false);

    if (AnySignal(_takenEv, _storageCountChangedEv, _vanStateChangedEv, _staffStateChangedEv, _msChangedEv,
                  _traitsChangedEv, _repairStartedEv))
        _toggle->SetIndicator(IsAnyOrderReady());
}

bool UiOrdersActiveIndicatorSystem::IsAnyOrderReady() const
{
    return std::ranges::any_of(_ordersService->ActiveOrdersIds(), [this](int orderId) { return IsReady(orderId); });
}

bool UiOrdersActiveIndicatorSystem::IsReady(int orderId) const
{
    if (_ordersService->IsRepairing(orderId))
        return false;

    const RepairRules rules{*_ordersService, *_storageService, *_staffService, *_moneyService};
    // Missing details still call for the player while the van is not going; once it is, there is
    // nothing to do but wait.
    if (!rules.HasDetails(orderId))
        return !_vanService->IsGoing();
    // One repairer of either kind is enough: with the player busy, a free staff member whose fee
    // can be paid still counts.
    return rules.HasRepairer(orderId, false) || rules.HasRepairer(orderId, true);
}
}
