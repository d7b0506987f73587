#pragma once

// Services link to one another in circles, so their headers know one another by name only.
namespace Game::inline Features
{
inline namespace Area
{
class AreaService;
}
inline namespace FastOffers
{
class FastOffersService;
}
inline namespace Money
{
class MoneyService;
}
inline namespace Needs
{
class NeedsService;
}
inline namespace Orders
{
class OrdersService;
}
inline namespace Rewards
{
class RewardsService;
}
inline namespace Stands
{
class StandsService;
}
inline namespace Storage
{
class StorageService;
}
inline namespace Techs
{
class TechsService;
}
inline namespace Traits
{
class TraitsService;
}
inline namespace Upgrades
{
class UpgradesService;
}
inline namespace Van
{
class VanService;
}
}
