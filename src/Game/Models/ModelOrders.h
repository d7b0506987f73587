#pragma once

#include <boost/describe/class.hpp>

#include <list>
#include <string>
#include <vector>

namespace Game::inline Models
{
// One customer's car, with the details that its repair needs.
struct ModelOrder
{
    int Id = 0;
    int Lvl = 0;
    int CarIdx = 0;
    std::vector<std::string> DetailsIds;
    std::vector<int> DetailsCounts; // Parallel to DetailsIds.
    bool IsPended = false;
    float PendedSecsLeft = 0;
    float RewardMs = 0;
    float RepairDuration = 0;
    bool IsRepairing = false;
    bool IsRepairingByStaff = false;
    float RepairSecsLeft = 0;

    bool operator==(const ModelOrder&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelOrder, (),
                      (Id, Lvl, CarIdx, DetailsIds, DetailsCounts, IsPended, PendedSecsLeft, RewardMs, RepairDuration,
                       IsRepairing, IsRepairingByStaff, RepairSecsLeft))

// The orders that wait and those that were taken. In a list, an order keeps its address, even when spliced.
struct ModelOrders
{
    int NextOrderId = 0;
    float SecsBeforeNextOrder = 0;
    std::list<ModelOrder> PendedOrders;
    std::list<ModelOrder> ActiveOrders;

    bool operator==(const ModelOrders&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModelOrders, (), (NextOrderId, SecsBeforeNextOrder, PendedOrders, ActiveOrders))
}
