/*
 * Checks the orders of a loaded save against the configuration and the built stands, drops those
 * that cannot be carried on and mends the numbers of the rest. FitList passes an order through
 * FindFault before FitNumbers touches it, because the mending looks up stands that the check has
 * proved to exist. The ids kept and the player's one repair are remembered across both lists. That
 * memory is not reset, so an OrdersFit is good for one Apply.
 */
#include "Game/Models/OrdersFit.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Models/ModelRepairs.h"

#include <algorithm>
#include <utility>

namespace Game::inline Models
{
namespace
{
// Many more than play gathers, and few enough for the next save to stay within the size that can be loaded.
constexpr std::size_t MAX_ORDERS_IN_LIST = 500;

// Small enough that paying it never makes the money infinite.
constexpr float MAX_REWARD_MS = 1e18f;

std::string Name(const ModelOrder& order)
{
    return "order " + std::to_string(order.Id);
}

bool IsIndexOf(int index, const auto& items)
{
    return index >= 0 && index < std::ssize(items);
}
}

void OrdersFit::Apply(ModelOrders& orders)
{
    // Of two orders with one id the first is kept, and an active one is worth more.
    FitList(orders.ActiveOrders, false);
    FitList(orders.PendedOrders, true);
    // Needs the ids kept from both lists, so it follows them.
    FitIds(orders);
    _repairs.ClampTimer(orders.SecsBeforeNextOrder, _area.GetOrdersInterval(0).IntervalMax, "SecsBeforeNextOrder");
}

// The kept orders move into new list nodes, so pointers to orders taken earlier no longer hold.
void OrdersFit::FitList(std::list<ModelOrder>& list, bool isPended)
{
    std::list<ModelOrder> kept;
    for (ModelOrder& order : list)
    {
        // The limit counts the kept orders of this list alone, and once it is reached the rest are
        // dropped unchecked.
        if (const auto fault = kept.size() < MAX_ORDERS_IN_LIST ? FindFault(order, isPended) : "there are too many")
        {
            _repairs.Note(Name(order) + " dropped: " + *fault);
            continue;
        }
        FitNumbers(order);
        // The id of a dropped order is not recorded, so a later order may still use it.
        _keptIds.insert(order.Id);
        kept.push_back(std::move(order));
    }
    list = std::move(kept);
}

std::optional<std::string> OrdersFit::FindFault(const ModelOrder& order, bool isPended) const
{
    if (_keptIds.contains(order.Id))
        return "another order has its id";
    // A pended order has not been started, so it cannot be under repair either.
    if (order.IsPended != isPended || (isPended && order.IsRepairing))
        return "its state disagrees with its list";
    if (!HasCar(order))
        return "its car is unknown";
    return FindDetailsFault(order);
}

std::optional<std::string> OrdersFit::FindDetailsFault(const ModelOrder& order) const
{
    const std::vector<std::string>& ids = order.DetailsIds;
    if (ids.empty() || std::ssize(ids) > ConfigOrders::MAX_DETAIL_KINDS)
        return "it needs " + std::to_string(ids.size()) + " kinds of detail";
    // The sizes are compared first: ids is not empty here, so equal sizes mean that min has a
    // count to look at.
    if (ids.size() != order.DetailsCounts.size() || std::ranges::min(order.DetailsCounts) < 1)
        return "its counts disagree with its details";

    for (const std::string& id : ids)
    {
        // FitNumbers and UsualRepairSecs look up the stand of every id with At, which relies on
        // this check.
        if (!_built.Contains(id))
            return ShowId(id) + " has no built stand";
        if (std::ranges::count(ids, id) > 1)
            return "it lists " + ShowId(id) + " twice";
    }
    return std::nullopt;
}

bool OrdersFit::HasCar(const ModelOrder& order) const
{
    const auto& groups = _configs.Cars.CarsByLvls;
    // The level is checked before it is used as an index into the groups.
    return IsIndexOf(order.Lvl, groups) && IsIndexOf(order.CarIdx, groups[order.Lvl].Cars);
}

void OrdersFit::FitNumbers(ModelOrder& order)
{
    for (std::size_t i = 0; i < order.DetailsIds.size(); ++i)
    {
        const std::string& id = order.DetailsIds[i];
        // With a DetailStorageCount of 5, a count of 9 becomes 5.
        _repairs.Clamp(order.DetailsCounts[i], 1, _built.At(id)->DetailStorageCount, Name(order) + ' ' + ShowId(id));
    }
    _repairs.Clamp(order.RewardMs, 0.0f, MAX_REWARD_MS, Name(order) + " RewardMs");

    if (order.IsPended)
        _repairs.ClampTimer(order.PendedSecsLeft, _configs.Orders.OrderPendedDuration, Name(order) + " PendedSecsLeft");
    if (order.IsRepairing)
        FitRepair(order);
}

// The exchange marks the player as busy and returns whether he already was. His first repair
// therefore stays his and later ones go to the staff, while a repair by the staff leaves the mark
// alone.
void OrdersFit::FitRepair(ModelOrder& order)
{
    // Its details are already spent, so the repair goes on rather than being dropped.
    if (!order.IsRepairingByStaff && std::exchange(_isPlayerBusy, true))
    {
        order.IsRepairingByStaff = true;
        _repairs.Note(Name(order) + " handed to the staff: the player is repairing another");
    }

    // A countdown that has already run out never reports its end.
    if (order.RepairSecsLeft <= 0)
        _repairs.Set(order.RepairSecsLeft, 1.0f, Name(order) + " RepairSecsLeft");
    // Comes after the handover above, because the usual time depends on who repairs.
    _repairs.ClampTimer(order.RepairSecsLeft, UsualRepairSecs(order), Name(order) + " RepairSecsLeft");
    // Uses the mended countdown, so that the time left never exceeds the whole: 30 seconds left of
    // 10 makes the duration 30.
    _repairs.Set(order.RepairDuration, std::max(order.RepairDuration, order.RepairSecsLeft),
                 Name(order) + " RepairDuration");
}

// Two details of 5 seconds and one of 10 take 20 seconds, or 30 for the staff at a multiplier of
// 1.5.
float OrdersFit::UsualRepairSecs(const ModelOrder& order) const
{
    float secs = 0;
    for (std::size_t i = 0; i < order.DetailsIds.size(); ++i)
        secs += _built.At(order.DetailsIds[i])->DetailRepairDuration * order.DetailsCounts[i];
    return order.IsRepairingByStaff ? secs * _configs.Staff.JobDurationMult : secs;
}

void OrdersFit::FitIds(ModelOrders& orders)
{
    // With no orders kept, 0 and -1 pass the range check below, and NextOrderId is only raised to
    // 0 if it is negative.
    const int lowest = _keptIds.empty() ? 0 : *_keptIds.begin();
    const int highest = _keptIds.empty() ? -1 : *_keptIds.rbegin();
    if (lowest >= 0 && highest < ModelRepairs::MAX_COUNTER && orders.NextOrderId <= ModelRepairs::MAX_COUNTER)
    {
        // The next id must lie above those in use: with 3 and 7 kept, a saved 5 becomes 8.
        _repairs.Set(orders.NextOrderId, std::max(orders.NextOrderId, highest + 1), "NextOrderId");
        return;
    }

    // Nothing else in a save refers to an order's id.
    orders.NextOrderId = 0;
    // Two active and three pended orders get the ids 0 to 4, which leaves NextOrderId at 5.
    for (std::list<ModelOrder>* list : {&orders.ActiveOrders, &orders.PendedOrders})
        for (ModelOrder& order : *list)
            order.Id = orders.NextOrderId++;
    _repairs.Note("orders numbered afresh: an id was out of range");
}
}
