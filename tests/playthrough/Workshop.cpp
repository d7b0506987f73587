/*
 * Moves orders along from the pending list to a finished repair, and sends the van for details.
 * Each Try method does at most one errand and returns true if it used the player's turn. Taking an
 * order also updates the typical reward, by which other errands can judge prices. Restocking
 * serves orders that lack details first, then fills up the general stock on the same trip.
 */
#include "playthrough/Workshop.h"

#include "Game/UI/Orders/UiOrdersActiveScreen.h"
#include "Game/UI/Orders/UiOrdersPendedScreen.h"
#include "Game/UI/Storage/UiStorageScreen.h"

#include <algorithm>

namespace Testing
{
using namespace Game;

namespace
{
constexpr int UNITS_PER_TAP = 5;

// The van is sent when a kind falls below the first, and is then loaded with every kind below the second.
constexpr int LOW_STOCK = 4;
constexpr int AMPLE_STOCK = 15;
}

bool Workshop::TryStartRepair()
{
    const RepairRules rules = _business.Repairs();
    for (const int orderId : _business.WaitingOrders())
    {
        // Once the player is busy with a repair, further orders can only go to the staff, which
        // changes both the check and the button.
        const bool isByStaff = _business.Staff.IsPlayerBusy();
        if (!rules.HasDetails(orderId) || !rules.HasRepairer(orderId, isByStaff))
            continue;

        const auto& screen = _hands.Open<UiOrdersActiveScreen>("ActiveOrdersToggle");
        if (_hands.Tap(screen.GetItem(orderId), isByStaff ? "Staff" : "Repair"))
            ++(isByStaff ? _timeline.Current().StaffRepairs : _timeline.Current().OwnRepairs);
        return true;
    }
    return false;
}

bool Workshop::TryTakeOrder()
{
    const OrdersService& orders = _business.Orders;
    if (!_habits.Repairs || !orders.CanTakeOrder() || orders.PendedOrdersIds().empty())
        return false;

    const auto& screen = _hands.Open<UiOrdersPendedScreen>("PendedOrdersToggle");
    // Looked at again once the screen is open, because std::ranges::max must not be given an empty
    // range.
    if (orders.PendedOrdersIds().empty())
        return true;

    // Having the details in store is worth half as much again: a profit of 10 per second scores 15
    // and beats 14 without them.
    const int best = std::ranges::max(orders.PendedOrdersIds(), {}, [this](int id) {
        return _business.GetProfitPerSec(id) * (_business.Repairs().HasDetails(id) ? 1.5f : 1);
    });
    // Moves 30% of the way to the new reward: from 100, an order paying 200 gives 130.
    _typicalRewardMs = std::lerp(_typicalRewardMs, orders.GetRewardMs(best), 0.3f);
    _hands.Tap(screen.GetItem(best), "Take");
    return true;
}

bool Workshop::TryRestock()
{
    if (!_habits.Repairs || _business.Van.IsGoing())
        return false;

    if (const auto orderId = FindOrderToLoad())
    {
        // Nothing else is loaded either, so the coins add up for the order's details.
        if (_business.GetDetailsCostMs(*orderId) > _business.Money.Ms())
            return false;

        const auto& screen = _hands.Open<UiOrdersActiveScreen>("ActiveOrdersToggle");
        _hands.Tap(screen.GetItem(*orderId), "LoadVan");
        if (!FindDetailToLoad(AMPLE_STOCK))
        {
            SendVan(screen.Van());
            return true;
        }
    }
    else if (!FindDetailToLoad(LOW_STOCK))
        return false;

    const auto& screen = _hands.Open<UiStorageScreen>("StorageToggle");
    if (Engine::Node& mode = Find(screen.GetNode(), "ModeX5"); IsEnabledButton(mode))
        _hands.Tap(&mode);
    // Each tap changes the counts, so the scarcest kind is looked up afresh. A refused tap must
    // end the loop, or the same kind would be tried forever.
    while (const ConfigDetailId* id = FindDetailToLoad(AMPLE_STOCK))
        if (!_hands.Tap(screen.GetItem(*id), "Add"))
            break;
    SendVan(screen.Van());
    return true;
}

float Workshop::ReserveMs() const
{
    const RepairRules rules = _business.Repairs();
    float details = 0;
    float fee = 0;
    for (const int orderId : _business.WaitingOrders())
    {
        // Details are summed over the orders, but the highest fee is kept once per staff member.
        // Lacking details of 40 and 60, fees of 5 and 8 and a staff of 3 make 100 + 8 * 3 = 124.
        details += rules.HasDetails(orderId) ? 0 : _business.GetDetailsCostMs(orderId);
        fee = std::max(fee, rules.GetFeeMs(orderId));
    }
    return details + fee * static_cast<float>(_business.Staff.CountTotal());
}

// The cheapest to supply of the orders that lack details.
std::optional<int> Workshop::FindOrderToLoad() const
{
    std::vector<int> ids = _business.WaitingOrders();
    std::erase_if(ids, [this](int id) { return _business.Repairs().HasDetails(id); });
    if (ids.empty())
        return std::nullopt;
    return std::ranges::min(ids, {}, [this](int id) { return _business.GetDetailsCostMs(id); });
}

// The scarcest kind of which one more tap's worth can be paid for.
const ConfigDetailId* Workshop::FindDetailToLoad(int spareBelow) const
{
    const CargoRules rules = _business.Cargo();
    const ConfigDetailId* scarcest = nullptr;
    for (const ConfigStand* stand : _business.Stands.BuiltConfigs())
    {
        const ConfigDetailId& id = *stand->DetailId;
        const int units = std::min(rules.GetRoom(id), UNITS_PER_TAP);
        const int spare = _business.GetSpareCount(id);
        // A full kind has no units to add. The limit then drops to the lowest count found, so only
        // a scarcer kind can replace this one.
        if (units > 0 && units <= rules.GetAffordableCount(id) && spare < spareBelow)
        {
            scarcest = &id;
            spareBelow = spare;
        }
    }
    return scarcest;
}

void Workshop::SendVan(const Engine::Component& van)
{
    if (!_hands.Tap(van, "Send"))
        throw std::runtime_error("the loaded van cannot be sent");
}
}
