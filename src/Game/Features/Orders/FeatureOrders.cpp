/*
 * Registers the systems that carry an order from creation to timeout, cancellation or completion,
 * followed by those that show orders on screen.
 */
#include "Game/Features/Orders/FeatureOrders.h"

#include "Game/Features/Orders/Systems/OrderCancelSystem.h"
#include "Game/Features/Orders/Systems/OrderCompleteSystem.h"
#include "Game/Features/Orders/Systems/OrderCreateSystem.h"
#include "Game/Features/Orders/Systems/OrderRepairSystem.h"
#include "Game/Features/Orders/Systems/OrderTakeSystem.h"
#include "Game/Features/Orders/Systems/OrderTimeoutSystem.h"
#include "Game/Features/Orders/Systems/OrderTraitsChangeSystem.h"
#include "Game/Features/Orders/Systems/UiOrdersActiveIndicatorSystem.h"
#include "Game/Features/Orders/Systems/UiOrdersActiveSystem.h"
#include "Game/Features/Orders/Systems/UiOrdersPendedIndicatorSystem.h"
#include "Game/Features/Orders/Systems/UiOrdersPendedSystem.h"
#include "Game/Features/Orders/Systems/UiOrdersVanSystem.h"

namespace Game::inline Features::inline Orders
{
FeatureOrders::FeatureOrders()
{
    // A new system has to be added here to join the feature; the list keeps the order logic ahead
    // of the UI.
    AddSystems<OrderCreateSystem, OrderTimeoutSystem, OrderTakeSystem, OrderCancelSystem, OrderRepairSystem,
               OrderCompleteSystem, OrderTraitsChangeSystem, UiOrdersPendedSystem, UiOrdersActiveSystem,
               UiOrdersVanSystem, UiOrdersPendedIndicatorSystem, UiOrdersActiveIndicatorSystem>();
}
}
