#pragma once

#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Techs/TechsService.h"

#include <algorithm>

// What the money in hand can buy in the shop. The service is that of the stands, the upgrades or the techs.
namespace Game::inline Features::inline Shop::ShopPurchases
{
bool CanPurchase(const auto& service, const auto& config, const MoneyService& money)
{
    return !service.IsMaxLvl(config) && service.GetNextLvlCostMs(config) <= money.Ms();
}

inline bool CanPurchase(const TechsService& techs, const ConfigTech& tech, const MoneyService& money)
{
    return !techs.IsMaxLvl(tech) && techs.GetNextLvlCostMh(tech) <= money.Mh();
}

bool CanPurchaseAny(const auto& service, const MoneyService& money)
{
    return std::ranges::any_of(service.AllConfigs(),
                               [&](const auto* config) { return CanPurchase(service, *config, money); });
}
}
