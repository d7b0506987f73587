/*
 * Copies an order's fixed facts onto a card, reading them from the orders service by id.
 */
#include "Game/Features/Orders/Systems/OrderCardContent.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void ShowOrder(UiOrderItem& card, const OrdersService& orders, int orderId)
{
    card.SetCar(orders.GetCar(orderId));
    card.SetRewardMs(orders.GetRewardMs(orderId));

    const int kindsCount = orders.GetDetailsIdsCount(orderId);
    card.SetDetailsIdsCount(kindsCount);
    for (int idx = 0; idx < kindsCount; ++idx)
    {
        card.SetDetail(idx, orders.GetDetailId(orderId, idx), orders.GetDetailCount(orderId, idx));
        // Only a starting value: UiOrdersActiveSystem overwrites it for an order that is not under
        // repair.
        card.SetDetailEnough(idx, true);
    }
}
}
