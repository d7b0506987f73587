#pragma once

#include "Game/Features/Area/AreaService.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Features/Needs/NeedsService.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Orders/RepairRules.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Storage/StorageService.h"
#include "Game/Features/Techs/TechsService.h"
#include "Game/Features/Upgrades/UpgradesService.h"
#include "Game/Features/Van/CargoRules.h"
#include "Game/Features/Van/VanService.h"
#include "support/GameHarness.h"

namespace Testing
{
// What the screens tell a player, read from the services. Nothing here changes the game.
class Business
{
public:
    explicit Business(const GameHarness& game);

    float Now() const { return static_cast<float>(_time.Now()); }
    const Game::Need& GetNeed(Game::ENeed need) const { return _needs.Get(need); }
    Game::RepairRules Repairs() const { return {Orders, Storage, Staff, Money}; }
    Game::CargoRules Cargo() const { return {Van, Storage, Stands, Money}; }

    bool IsGameComplete() const { return !Area.HasNextArea() && Area.AreStandsComplete(); }

    // A stand level, an upgrade, a tech or the relocation.
    bool CanAffordAnything() const;

    // What the stands and the relocation still cost.
    float MsLeftToSpend() const;

    // The taken orders whose repair has not begun, the best paid first.
    std::vector<int> WaitingOrders() const;

    // The units in storage and in the van, less those that the waiting orders need.
    int GetSpareCount(const Game::ConfigDetailId& id) const;

    float GetDetailsCostMs(int orderId) const;
    float GetProfitPerSec(int orderId) const;

    const Game::ConfigsCtx& Configs;
    const Game::ModelGameStats& Stats;
    const Game::AreaService& Area;
    const Game::FastOffersService& Offers;
    const Game::MoneyService& Money;
    const Game::OrdersService& Orders;
    const Game::StaffService& Staff;
    const Game::StandsService& Stands;
    const Game::StorageService& Storage;
    const Game::TechsService& Techs;
    const Game::UpgradesService& Upgrades;
    const Game::VanService& Van;

private:
    float SumOverDetails(int orderId, float Game::ConfigStand::*perUnit) const;

    Game::NeedsService& _needs;
    const Engine::Time& _time;
};
}
