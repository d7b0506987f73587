/*
 * Keeps a flag for the player and a count for the staff. Both are derived from the active orders
 * at start, and after that SetBusy and SetFree change them and write an event each time.
 */
#include "Game/Features/Staff/StaffService.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForServices.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Traits/TraitsService.h"

namespace Game::inline Features::inline Staff
{
void StaffService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services)
{
    _configStaff = &ICtxForServices::From(initData).Configs().Staff;
    const auto ordersService = services.GetLazy<OrdersService>();
    _traitsService = services.GetLazy<TraitsService>();

    // Two repairs by staff and one by the player give a count of 2 and a set flag. No event is
    // written here.
    for (const int orderId : ordersService->ActiveOrdersIds())
    {
        if (ordersService->IsRepairing(orderId))
            Occupy(ordersService->IsRepairingByStaff(orderId));
    }
}

int StaffService::CountTotal() const
{
    return _traitsService->GetValueInt(ETrait::StaffCount);
}

void StaffService::SetBusy(bool isStaff, Vesk::IVeskSignalWrite<StaffStateChangedEv>& ev)
{
    Occupy(isStaff);
    ev.Add();
}

void StaffService::SetFree(bool isStaff, Vesk::IVeskSignalWrite<StaffStateChangedEv>& ev)
{
    // Each release of a staff member must match an earlier Occupy, or the count falls below zero.
    if (isStaff)
        --_countBusy;
    else
        _isPlayerBusy = false;
    ev.Add();
}

void StaffService::ResetStaff()
{
    // Frees everyone at once, without an event, unlike SetFree.
    _isPlayerBusy = false;
    _countBusy = 0;
}

void StaffService::Occupy(bool isStaff)
{
    if (isStaff)
        ++_countBusy;
    else
        _isPlayerBusy = true;
}
}
