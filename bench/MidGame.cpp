/*
 * Builds a game from a save in the middle area and drives it until the garage is full of work. The
 * save stocks details for that area's stands; the constructor then fills the orders, starts
 * repairs, sends the van and checks that all of it took hold. The same check can be repeated after
 * a measurement, so a garage that went quiet ends in an exception instead of a flattering figure.
 */
#include "MidGame.h"

#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Orders/OrdersCommands.h"
#include "Game/Features/Orders/OrdersService.h"
#include "Game/Features/Staff/StaffService.h"
#include "Game/Features/Van/VanService.h"
#include "support/SaveAt.h"

#include <algorithm>

namespace Bench
{
using namespace Game;

namespace
{
constexpr std::size_t ORDERS_COUNT = 12;

// The details for every order are in storage, and some more wait in the van.
Testing::GameOptions HalfWay()
{
    const Content& content = Testing::ShippedContent();
    // Entry 0 of the list is empty, so its size is one more than the number of areas: 5 areas give
    // a size of 6, and (6 + 1) / 2 picks area 3.
    const int area = static_cast<int>(content.Configs.Areas.Areas.size() + 1) / 2;
    ModelsCtx save = Testing::SaveAt(content.Configs, {.Area = area, .Progress = 0.6f, .Ms = 1e7f, .Mh = 40});
    for (const ConfigStand& stand : content.Configs.Areas.Areas[area].Stands)
    {
        save.Game->Storage.DetailIdToCount.Set(stand.DetailId->Raw, 50);
        save.Game->Storage.VanDetailIdToCount.Set(stand.DetailId->Raw, 2);
    }
    return {.Content = &content, .Save = save};
}

// Sums both lists, so an order that goes from pended to active still counts once and the total can
// stay at ORDERS_COUNT.
std::size_t CountOrders(const ModelGame& model)
{
    return model.Orders.PendedOrders.size() + model.Orders.ActiveOrders.size();
}
}

MidGame::MidGame() : GameHarness(HalfWay())
{
    Wait(1);
    FillGarage();
    Service<VanService>().Send();
    Wait(0.5f);
    CheckBusy();
}

void MidGame::CheckBusy() const
{
    const auto& staff = Service<StaffService>();
    const bool hasOffer = std::ranges::any_of(Service<FastOffersService>().Offers(),
                                              [](const auto& offer) { return offer->IsOffering(); });
    if (CountOrders(Model()) != ORDERS_COUNT || !staff.IsPlayerBusy() || staff.CountBusy() == 0 ||
        !Service<VanService>().IsGoing() || !hasOffer)
        throw std::runtime_error("the garage is not as busy as the benchmark says");
}

void MidGame::FillGarage()
{
    while (CountOrders(Model()) < ORDERS_COUNT)
    {
        // Zeroed before each step, so that the loop need not sit through the interval between
        // orders.
        Model().Orders.SecsBeforeNextOrder = 0;
        Step();
    }

    while (Service<OrdersService>().CanTakeOrder())
    {
        // Kept by value, as the order may have left the pended list by the time the second command
        // needs its id.
        const int id = Model().Orders.PendedOrders.front().Id;
        Send<OrderTakeCmd>().Set(id);
        Step();
        // The flag is the player's state at this moment: false while the player is free, true for
        // the orders started after that. CheckBusy wants both the player and the staff at work.
        Send<OrderRepairStartCmd>().Set(id, Service<StaffService>().IsPlayerBusy());
        Step();
    }
}
}
