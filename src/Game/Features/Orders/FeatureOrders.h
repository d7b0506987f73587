#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Orders
{
// The customers' orders, from arrival to payment.
class FeatureOrders final : public Vesk::VeskFeatureBase
{
public:
    FeatureOrders();
};
}
