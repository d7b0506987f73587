#pragma once

namespace Game::inline Features::inline Shop
{
// A tab of the shop.
enum class EShopTabId
{
    Stands,
    Upgrades,
    Techs,
};
}
