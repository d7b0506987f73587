#pragma once

#include "Game/Configs/ConfigCars.h"
#include "Game/Configs/ConfigOrders.h"
#include "Game/Configs/ConfigStaff.h"
#include "Game/Features/Orders/OrderDetailsDraw.h"
#include "Game/Features/ServicesFwd.h"
#include "Game/Models/ModelOrders.h"
#include "veskframework/Services/VeskServiceBase.h"

#include <list>
#include <optional>
#include <vector>

namespace Game::inline Features::inline Orders
{
// The customers' orders: pended, active, or temporary (shown by an offer, and not saved until taken).
// Asking about an order that does not exist throws std::out_of_range.
class OrdersService final : public Vesk::VeskServiceBase
{
public:
    // A list is brought up to date only when it is asked for, so a loop over it may take or remove orders.
    const std::vector<int>& PendedOrdersIds() const { return _pended.Ids(); }
    const std::vector<int>& ActiveOrdersIds() const { return _active.Ids(); }

    int ActiveCountMax() const;
    bool CanTakeOrder() const;

    // These three take any id.
    bool IsValid(int orderId) const { return _idToOrder.Contains(orderId); }
    bool IsActive(int orderId) const { return IsIn(_active, orderId); }
    bool IsTemp(int orderId) const { return IsIn(_temp, orderId); }

    bool IsPended(int orderId) const { return Get(orderId).IsPended; }
    const ConfigCar& GetCar(int orderId) const;
    int GetDetailsIdsCount(int orderId) const { return static_cast<int>(Get(orderId).DetailsIds.size()); }
    const ConfigDetailId& GetDetailId(int orderId, int detailIdx) const;
    int GetDetailCount(int orderId, int detailIdx) const { return Get(orderId).DetailsCounts.at(detailIdx); }
    float GetRewardMs(int orderId) const { return Get(orderId).RewardMs; }
    bool IsRepairing(int orderId) const { return Get(orderId).IsRepairing; }
    bool IsRepairingByStaff(int orderId) const { return IsRepairing(orderId) && Get(orderId).IsRepairingByStaff; }

    // Only an active order has estimates.
    float GetRepairEstDuration(int orderId, bool isByStaff) const;
    float GetRepairFinalDuration(int orderId) const { return Get(orderId).RepairDuration; }
    float GetRepairSecsLeft(int orderId) const { return Get(orderId).RepairSecsLeft; }

    // Each returns the new order's id.
    int AddPendedOrder();
    int AddTempOrder(std::optional<int> overrideLvl);

    // An unknown id is ignored.
    void RemoveOrder(int orderId);

    // Does not check for a free slot.
    void TakeOrder(int orderId);

    bool TryTimeoutPendedOrder(int orderId, float secs);
    void StartRepair(int orderId, bool isByStaff);
    bool TryEndRepair(int orderId, float passedSecs);

    // Renews the estimates; a running repair keeps its duration.
    void UpdateRepairDuration(int orderId);

    // True when the next order is due; the countdown then starts again.
    bool TryPopSecsBeforeNextOrder(float passedSecs);

    void ResetOrders();

private:
    using Orders = std::list<ModelOrder>;

    // The orders in one state, with their ids.
    class Queue
    {
    public:
        void Attach(Orders& orders) { _orders = &orders; }
        const std::vector<int>& Ids() const;
        int Count() const { return static_cast<int>(_orders->size()); }

        // Marks the ids as out of date.
        Orders& Edit();

    private:
        Orders* _orders = nullptr;
        mutable bool _isDirty = true;
        mutable std::vector<int> _ids;
    };

    // Where an order is kept.
    struct Place
    {
        Queue* Owner = nullptr;
        Orders::iterator Order;
    };

    // The seconds that a repair would take if it started now.
    struct Estimates
    {
        float ByPlayer = 0;
        float ByStaff = 0;
    };

    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    ModelOrder& Get(int orderId) const { return *_idToOrder.At(orderId).Order; }
    bool IsIn(const Queue& queue, int orderId) const;
    void Index(Queue& queue, Orders& orders);
    ModelOrder& Add(Queue& queue, ModelOrder order);
    ModelOrder CreateOrder(std::optional<int> overrideLvl);
    void UpdateRewardMs(ModelOrder& order) const;

    const ConfigOrders* _configOrders = nullptr;
    const ConfigCars* _configCars = nullptr;
    const ConfigStaff* _configStaff = nullptr;
    ModelOrders* _model = nullptr;
    Engine::IRandom* _random = nullptr;
    Vesk::VeskServiceLazy<AreaService> _areaService;
    Vesk::VeskServiceLazy<StandsService> _standsService;
    Vesk::VeskServiceLazy<NeedsService> _needsService;
    Vesk::VeskServiceLazy<TraitsService> _traitsService;
    Orders _tempOrders;
    Queue _pended;
    Queue _active;
    Queue _temp;
    OrderedMap<int, Place> _idToOrder;
    OrderedMap<int, Estimates> _idToEstimates;
    OrderDetailsDraw _detailsDraw;
};
}
