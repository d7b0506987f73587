/*
 * Mirrors the van's cargo, price and readiness to leave in a UI block. Bind attaches the screen
 * and the block and fills the block, so it must come before the first Run. Run then repaints the
 * parts whose events arrived, or everything after an area change.
 */
#include "Game/Features/Van/Systems/UiVanSystemBase.h"

#include "Game/Features/AnySignal.h"

namespace Game::inline Features::inline Van::inline Systems
{
void UiVanSystemBase::Bind(const UiScreenBase& screen, UiVanBase& block)
{
    _screen = &screen;
    _block = &block;
    ResetAll();
}

void UiVanSystemBase::Run()
{
    // The rebuild reads the current cargo, so applying the cargo events after it would add the
    // same items twice.
    if (AnySignal(_areaChangedEv))
        return ResetAll();

    // Traits matter here because the van's capacity includes a trait bonus.
    if (AnySignal(_vanStateChangedEv, _traitsChangedEv, _vanCargoChangedEv))
        UpdateState(*_vanService);
    for (const VanCargoChangedEv& ev : *_vanCargoChangedEv)
        ApplyCargoChange(ev);
    if (AnySignal(_vanCargoChangedEv))
        UpdateSendCostMs();
    if (AnySignal(_vanCargoChangedEv, _msChangedEv))
        UpdateSendReady();
    if (_screen->IsShown() && _vanService->IsGoing())
        UpdateTrip(*_vanService);
}

void UiVanSystemBase::ResetAll()
{
    UpdateState(*_vanService);
    _block->RemoveItems();
    for (const DetailAmount cargo : _vanService->EnumCargo())
        AddItem(*cargo.Id);
    UpdateSendCostMs();
    UpdateSendReady();
}

void UiVanSystemBase::ApplyCargoChange(const VanCargoChangedEv& ev)
{
    // The event's counts only choose between adding, removing and updating; the number shown is
    // read from the van.
    if (ev.OldCount == 0 && ev.NewCount > 0)
        AddItem(*ev.Id);
    else if (ev.OldCount > 0 && ev.NewCount == 0)
        _block->RemoveItem(*ev.Id);
    else
        _block->GetItem(*ev.Id).SetCount(_vanService->GetCount(*ev.Id));
}

void UiVanSystemBase::AddItem(const ConfigDetailId& id)
{
    UiDetailItem& item = _block->AddItem(id);
    item.SetCount(_vanService->GetCount(id));
    item.SetEnough(true);
}

void UiVanSystemBase::UpdateSendCostMs()
{
    _block->SetSendCostMs(_vanService->SendCostMs());
}

void UiVanSystemBase::UpdateSendReady()
{
    _block->SetSendReady(_vanService->CargoCountCurr() > 0 && _vanService->SendCostMs() <= _moneyService->Ms());
}
}
