/*
 * Mirrors the pended orders of the service as cards on their screen. Init and an area change
 * rebuild the whole list; in other frames Run adds and removes single cards by event. The slot
 * count and the cards' readiness to be taken are refreshed apart from that, when the screen is
 * visible or has just been shown.
 */
#include "Game/Features/Orders/Systems/UiOrdersPendedSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Features/AnySignal.h"
#include "Game/Features/Orders/Systems/OrderCardContent.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void UiOrdersPendedSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _screen = &ICtxForSystems::From(initData).Ui().GetScreen<UiOrdersPendedScreen>();
    ResetAll();
}

void UiOrdersPendedSystem::Run()
{
    // The rebuild reads the current list from the service, so handling this frame's order events
    // as well could add a card twice.
    if (AnySignal(_areaChangedEv))
        return ResetAll();

    for (const OrderCreatedEv& ev : *_createdEv)
        AddOrder(ev.Id);
    for (const OrderRemovedEv& ev : *_removedEv)
        _screen->TryRemoveItem(ev.Id);
    // Removals follow additions, so an order created and taken in the same frame leaves no card
    // behind.
    for (const OrderTakenEv& ev : *_takenEv)
        _screen->TryRemoveItem(ev.Id);

    // A hidden screen may hold old counts, as showing it refreshes them.
    const bool areSlotsChanged = _screen->IsShown() && AnySignal(_traitsChangedEv, _removedEv, _takenEv);
    if (areSlotsChanged || WasShown<UiOrdersPendedScreen>(*_screenShownEv))
    {
        UpdateSlotsFreeCount();
        UpdateAllTakeReady();
    }
}

void UiOrdersPendedSystem::ResetAll()
{
    _screen->RemoveItems();
    for (const int orderId : _ordersService->PendedOrdersIds())
        AddOrder(orderId);
    UpdateSlotsFreeCount();
}

void UiOrdersPendedSystem::AddOrder(int orderId)
{
    // A long frame can time an order out as soon as it is created.
    if (!_ordersService->IsValid(orderId))
        return;

    UiOrderItem& card = _screen->AddItem(orderId);
    ShowOrder(card, *_ordersService, orderId);
    card.SetState(UiOrderItem::EState::Pended);
    UpdateTakeReady(orderId);
}

void UiOrdersPendedSystem::UpdateTakeReady(int orderId)
{
    _screen->GetItem(orderId).SetTakeReady(_ordersService->CanTakeOrder());
}

void UiOrdersPendedSystem::UpdateAllTakeReady()
{
    for (const int orderId : _ordersService->PendedOrdersIds())
        UpdateTakeReady(orderId);
}

void UiOrdersPendedSystem::UpdateSlotsFreeCount()
{
    const int activeCount = static_cast<int>(_ordersService->ActiveOrdersIds().size());
    _screen->SetActiveOrdersCount(activeCount, _ordersService->ActiveCountMax());
}
}
