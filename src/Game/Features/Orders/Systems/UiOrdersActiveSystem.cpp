/*
 * Keeps a card on the active orders' screen for each active order. Taken and removed events add
 * and drop cards even while the screen is hidden, but the later refreshes of states, counts and
 * progress wait until it is shown, and the event of its being shown renews whatever was missed. An
 * area change rebuilds all the cards from the orders service.
 */
#include "Game/Features/Orders/Systems/UiOrdersActiveSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/AnySignal.h"
#include "Game/Features/Orders/Systems/OrderCardContent.h"
#include "Game/Features/Van/CargoRules.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void UiOrdersActiveSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _screen = &ICtxForSystems::From(initData).Ui().GetScreen<UiOrdersActiveScreen>();
    ResetAll();
}

void UiOrdersActiveSystem::Run()
{
    // The rebuild already covers the orders active now, so this frame's taken events are skipped;
    // replaying them could add a card twice.
    if (AnySignal(_areaChangedEv))
        return ResetAll();

    for (const OrderTakenEv& ev : *_takenEv)
        AddOrder(ev.Id);
    // This event also reports pended orders that were cancelled or timed out and have no card
    // here, hence the Try.
    for (const OrderRemovedEv& ev : *_removedEv)
        _screen->TryRemoveItem(ev.Id);

    if (!_screen->IsShown())
        return;

    FollowEvents();
    // The seconds left change without an event, so running repairs are redrawn on each frame.
    for (const int orderId : _ordersService->ActiveOrdersIds())
    {
        if (_ordersService->IsRepairing(orderId))
            UpdateRepairProgress(orderId);
    }
}

void UiOrdersActiveSystem::ResetAll()
{
    _screen->RemoveItems();
    for (const int orderId : _ordersService->ActiveOrdersIds())
        AddOrder(orderId);
    UpdateActiveOrdersCount();
    UpdateStaffCount();
}

void UiOrdersActiveSystem::AddOrder(int orderId)
{
    // A taken order may be gone before its event is read, and the getters used below throw for an
    // unknown id.
    if (!_ordersService->IsValid(orderId))
        return;

    UiOrderItem& card = _screen->AddItem(orderId);
    ShowOrder(card, *_ordersService, orderId);
    card.SetRepairByStaffFeeMs(Rules().GetFeeMs(orderId));
    UpdateState(orderId);
}

void UiOrdersActiveSystem::FollowEvents()
{
    const bool isAllStale = WasShown<UiOrdersActiveScreen>(*_screenShownEv) || AnySignal(_traitsChangedEv);
    if (isAllStale || AnySignal(_takenEv, _removedEv))
        UpdateActiveOrdersCount();
    if (isAllStale || AnySignal(_staffStateChangedEv))
        UpdateStaffCount();
    // The cargo count is compared with the one last drawn, which catches a change that came with
    // none of these signals.
    if (isAllStale || _cargoCount != _vanService->CargoCountCurr() ||
        AnySignal(_repairStartedEv, _vanStateChangedEv, _storageCountChangedEv, _staffStateChangedEv, _msChangedEv))
        UpdateAllStates();
}

void UiOrdersActiveSystem::UpdateAllStates()
{
    _cargoCount = _vanService->CargoCountCurr();
    for (const int orderId : _ordersService->ActiveOrdersIds())
        UpdateState(orderId);
}

void UiOrdersActiveSystem::UpdateState(int orderId)
{
    using enum UiOrderItem::EState;
    UiOrderItem& card = _screen->GetItem(orderId);
    // Tested before the details: starting the repair spent them, so the stock may look short for
    // an order that no longer needs it.
    if (_ordersService->IsRepairing(orderId))
    {
        card.SetRepairingByStaff(_ordersService->IsRepairingByStaff(orderId));
        return card.SetState(Repairing);
    }

    const RepairRules rules = Rules();
    for (int idx = 0; idx < _ordersService->GetDetailsIdsCount(orderId); ++idx)
        card.SetDetailEnough(idx, rules.HasDetail(orderId, idx));
    if (!rules.HasDetails(orderId))
    {
        card.SetVanCargoAddReady(CanLoadAnyDetail(orderId));
        return card.SetState(_vanService->IsGoing() ? WaitVan : NoDetails);
    }

    card.SetState(RepairReady);
    card.SetRepairReady(rules.HasRepairer(orderId, false), rules.HasRepairer(orderId, true));
    card.SetRepairEstDuration(_ordersService->GetRepairEstDuration(orderId, false),
                              _ordersService->GetRepairEstDuration(orderId, true));
}

void UiOrdersActiveSystem::UpdateRepairProgress(int orderId)
{
    _screen->GetItem(orderId).SetRepairingProgress(_ordersService->GetRepairSecsLeft(orderId),
                                                   _ordersService->GetRepairFinalDuration(orderId));
}

void UiOrdersActiveSystem::UpdateActiveOrdersCount()
{
    const int activeCount = static_cast<int>(_ordersService->ActiveOrdersIds().size());
    _screen->SetActiveOrdersCount(activeCount, _ordersService->ActiveCountMax());
}

void UiOrdersActiveSystem::UpdateStaffCount()
{
    _screen->SetStaffCount(_staffService->CountBusy(), _staffService->CountTotal());
}

bool UiOrdersActiveSystem::CanLoadAnyDetail(int orderId) const
{
    const CargoRules rules{*_vanService, *_storageService, *_standsService, *_moneyService};
    for (int idx = 0; idx < _ordersService->GetDetailsIdsCount(orderId); ++idx)
    {
        // One kind is enough: with room for 0 of the first and 2 of the second, the answer is
        // true.
        if (rules.GetRoom(_ordersService->GetDetailId(orderId, idx)) > 0)
            return true;
    }
    return false;
}
}
