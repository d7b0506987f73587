#pragma once

#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Storage/StorageService.h"

namespace Game::inline Features::inline Orders
{
// What a repair needs in order to start. The buttons and the system that obeys them ask the same questions.
struct RepairRules
{
    float GetFeeMs(int orderId) const { return Staff.GetFeeMs(Orders.GetRewardMs(orderId)); }
    bool HasRepairer(int orderId, bool isByStaff) const;
    bool HasDetail(int orderId, int detailIdx) const;
    bool HasDetails(int orderId) const;

    const OrdersService& Orders;
    const StorageService& Storage;
    const StaffService& Staff;
    const MoneyService& Money;
};
}
