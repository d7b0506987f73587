#include "Game/Features/Orders/FeatureOrders.h"

#include "Game/Features/Orders/Systems/OrderCancelSystem.h"
#include "Game/Features/Orders/Systems/OrderCompleteSystem.h"
#include "Game/Features/Orders/Systems/OrderCreateSystem.h"
#include "Game/Features/Orders/Systems/OrderRepairSystem.h"
#include "Game/Features/Orders/Systems/OrderTakeSystem.h"
#include "Game/Features/Orders/Systems/OrderTimeoutSystem.h"
#include "Game/Features/Orders/Systems/OrderTraitsChangeSystem.h"

namespace Game::inline Features::inline Orders
{
FeatureOrders::FeatureOrders()
{
    AddSystems<OrderCreateSystem, OrderTimeoutSystem, OrderTakeSystem, OrderCancelSystem, OrderRepairSystem,
               OrderCompleteSystem, OrderTraitsChangeSystem>();
}
}
