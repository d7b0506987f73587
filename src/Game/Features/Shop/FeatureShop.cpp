/*
 * Adds ShopSystem, which writes ShopTabShownEv, ahead of UiShopIndicatorSystem, which reads it.
 */
#include "Game/Features/Shop/FeatureShop.h"

#include "Game/Features/Shop/Systems/ShopSystem.h"
#include "Game/Features/Shop/Systems/UiShopIndicatorSystem.h"

namespace Game::inline Features::inline Shop
{
FeatureShop::FeatureShop()
{
    AddSystems<ShopSystem, UiShopIndicatorSystem>();
}
}
