#pragma once

#include "Game/Features/Orders/OrdersService.h"
#include "Game/UI/Orders/UiOrderItem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
// Shows what never changes about an order: its car, its reward and its details, none of them marked as short.
void ShowOrder(UiOrderItem& card, const OrdersService& orders, int orderId);
}
