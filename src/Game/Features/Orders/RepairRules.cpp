/*
 * Checks an order's needs against the current staff, money and storage, without reserving
 * anything.
 */
#include "Game/Features/Orders/RepairRules.h"

namespace Game::inline Features::inline Orders
{
bool RepairRules::HasRepairer(int orderId, bool isByStaff) const
{
    if (!isByStaff)
        return !Staff.IsPlayerBusy();
    // An exact match is enough: with 2 of 3 staff busy and a fee of 50, having 50 passes.
    return Staff.CountBusy() < Staff.CountTotal() && GetFeeMs(orderId) <= Money.Ms();
}

bool RepairRules::HasDetail(int orderId, int detailIdx) const
{
    return Storage.GetCount(Orders.GetDetailId(orderId, detailIdx)) >= Orders.GetDetailCount(orderId, detailIdx);
}

bool RepairRules::HasDetails(int orderId) const
{
    for (int idx = 0; idx < Orders.GetDetailsIdsCount(orderId); ++idx)
    {
        if (!HasDetail(orderId, idx))
            return false;
    }
    return true;
}
}
