/*
 * Creates orders and moves them from pended to active, with a third queue for temporary ones. All
 * three share one index from order id to queue and list position. Pended and active orders live in
 * the game model, while repair estimates are kept beside it and worked out again at start. The
 * service counts time down and reports when it runs out; acting on that is left to the caller.
 * Changes to a queue's list go through Edit, which marks its cached ids as stale.
 */
#include "Game/Features/Orders/OrdersService.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForServices.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Features/Needs/NeedsService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Traits/TraitsService.h"
#include "Game/Helpers/Counts.h"
#include "Game/Helpers/MiscExtensions.h"
#include "Game/Models/ModelsCtx.h"

namespace Game::inline Features::inline Orders
{
void OrdersService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services)
{
    auto& ctx = ICtxForServices::From(initData);
    _configOrders = &ctx.Configs().Orders;
    _configCars = &ctx.Configs().Cars;
    _configStaff = &ctx.Configs().Staff;
    _model = &ctx.Models().Game.value().Orders;
    _random = &ctx.Random();
    _areaService = services.GetLazy<AreaService>();
    _standsService = services.GetLazy<StandsService>();
    _needsService = services.GetLazy<NeedsService>();
    _traitsService = services.GetLazy<TraitsService>();

    // The index is built here from the model's lists; the loop below needs it to find orders.
    // Estimates are not in the model.
    Index(_pended, _model->PendedOrders);
    Index(_active, _model->ActiveOrders);
    Index(_temp, _tempOrders);
    for (const int orderId : ActiveOrdersIds())
        UpdateRepairDuration(orderId);
}

int OrdersService::ActiveCountMax() const
{
    return Counts::Add(_areaService->Config().ActiveOrdersCount,
                       _traitsService->GetValueInt(ETrait::ActiveOrdersCount));
}

bool OrdersService::CanTakeOrder() const
{
    // With 3 slots from the area and 1 from the trait, a fourth order fits and a fifth does not.
    // TakeOrder does not ask, so the caller must.
    return _active.Count() < ActiveCountMax();
}

const ConfigCar& OrdersService::GetCar(int orderId) const
{
    const ModelOrder& order = Get(orderId);
    // The order holds indices, so reordering levels or cars in the config changes the car of a
    // saved order.
    return _configCars->CarsByLvls.at(order.Lvl).Cars.at(order.CarIdx);
}

const ConfigDetailId& OrdersService::GetDetailId(int orderId, int detailIdx) const
{
    return _standsService->RawIdToDetailId(Get(orderId).DetailsIds.at(detailIdx));
}

float OrdersService::GetRepairEstDuration(int orderId, bool isByStaff) const
{
    // Needs an earlier UpdateRepairDuration for this id, which AddPendedOrder does not call.
    const Estimates& estimates = _idToEstimates.At(orderId);
    return isByStaff ? estimates.ByStaff : estimates.ByPlayer;
}

int OrdersService::AddPendedOrder()
{
    ModelOrder& order = Add(_pended, CreateOrder(std::nullopt));
    // Written to the stored order, as Add returns a reference into the list.
    order.IsPended = true;
    order.PendedSecsLeft = _configOrders->OrderPendedDuration;
    return order.Id;
}

int OrdersService::AddTempOrder(std::optional<int> overrideLvl)
{
    return Add(_temp, CreateOrder(overrideLvl)).Id;
}

void OrdersService::RemoveOrder(int orderId)
{
    const Place* place = _idToOrder.Find(orderId);
    if (!place)
        return;

    // Erased first, because place points into the index entry that is removed next.
    place->Owner->Edit().erase(place->Order);
    _idToOrder.Remove(orderId);
    _idToEstimates.Remove(orderId);
}

void OrdersService::TakeOrder(int orderId)
{
    Place& place = _idToOrder.At(orderId);
    Orders& active = _active.Edit();
    // Moves the node itself, so the stored iterator stays valid. The old owner is read before it
    // is overwritten.
    active.splice(active.end(), place.Owner->Edit(), place.Order);
    place.Owner = &_active;
    place.Order->IsPended = false;
    UpdateRepairDuration(orderId);
}

bool OrdersService::TryTimeoutPendedOrder(int orderId, float secs)
{
    ModelOrder& order = Get(orderId);
    if (!order.IsPended)
        return false;

    order.PendedSecsLeft -= secs;
    return order.PendedSecsLeft <= 0;
}

void OrdersService::StartRepair(int orderId, bool isByStaff)
{
    ModelOrder& order = Get(orderId);
    // Fixed at the start: a later change of estimates does not touch a running repair.
    order.RepairDuration = GetRepairEstDuration(orderId, isByStaff);
    order.RepairSecsLeft = order.RepairDuration;
    order.IsRepairing = true;
    order.IsRepairingByStaff = isByStaff;
}

// Goes by the flag and not by the seconds left, so that a repair of zero duration ends too.
bool OrdersService::TryEndRepair(int orderId, float passedSecs)
{
    ModelOrder& order = Get(orderId);
    if (!order.IsRepairing)
        return false;

    order.RepairSecsLeft -= passedSecs;
    return order.RepairSecsLeft <= 0;
}

void OrdersService::UpdateRepairDuration(int orderId)
{
    const TraitsService& traits = *_traitsService;
    float base = 0;
    for (int idx = 0; idx < GetDetailsIdsCount(orderId); ++idx)
    {
        const ConfigDetailId& id = GetDetailId(orderId, idx);
        const auto count = static_cast<float>(GetDetailCount(orderId, idx));
        // Two units of 10 s at a detail speed of 1.25 add 16 s.
        base +=
            _standsService->GetConfig(id).DetailRepairDuration * count / traits.GetValue(ETrait::RepairSpeedDetail, id);
    }

    const float commonSpeed = traits.GetValue(ETrait::RepairSpeedCommon);
    const float playerSpeed = commonSpeed * traits.GetValue(ETrait::RepairSpeedPlayer) * _needsService->Buff();
    const float staffSpeed = commonSpeed * traits.GetValue(ETrait::RepairSpeedStaff);
    // Speeds divide and must not be 0. A base of 16 s takes 10 s at a player speed of 1.6, and 32
    // s for staff with a JobDurationMult of 2 and a speed of 1.
    _idToEstimates.Set(orderId,
                       {.ByPlayer = base / playerSpeed, .ByStaff = base * _configStaff->JobDurationMult / staffSpeed});
}

bool OrdersService::TryPopSecsBeforeNextOrder(float passedSecs)
{
    _model->SecsBeforeNextOrder -= passedSecs;
    if (_model->SecsBeforeNextOrder > 0)
        return false;

    const auto [min, max] = _areaService->Config().GetOrdersInterval(_areaService->Progress());
    // A drawn wait of 60 s with a trait value of 1.5 becomes 40 s.
    _model->SecsBeforeNextOrder = _random->Float(min, max) / _traitsService->GetValue(ETrait::OrdersInterval);
    return true;
}

void OrdersService::ResetOrders()
{
    // Makes the next TryPopSecsBeforeNextOrder succeed at once. NextOrderId goes on, so old ids
    // are not reused.
    _model->SecsBeforeNextOrder = 0;
    for (Queue* queue : {&_pended, &_active, &_temp})
        queue->Edit().clear();
    // Its iterators would dangle after the clear above.
    _idToOrder.Clear();
    _idToEstimates.Clear();
}

bool OrdersService::IsIn(const Queue& queue, int orderId) const
{
    const Place* place = _idToOrder.Find(orderId);
    return place && place->Owner == &queue;
}

void OrdersService::Index(Queue& queue, Orders& orders)
{
    queue.Attach(orders);
    for (auto order = orders.begin(); order != orders.end(); ++order)
        _idToOrder.Add(order->Id, {&queue, order});
}

ModelOrder& OrdersService::Add(Queue& queue, ModelOrder order)
{
    Orders& orders = queue.Edit();
    const auto added = orders.insert(orders.end(), std::move(order));
    _idToOrder.Add(added->Id, {&queue, added});
    return *added;
}

ModelOrder OrdersService::CreateOrder(std::optional<int> overrideLvl)
{
    const ConfigArea& area = _areaService->Config();
    ModelOrder order;
    order.Id = _model->NextOrderId++;
    // Tests for presence, so an override to level 0 works.
    order.Lvl =
        overrideLvl ? *overrideLvl : MiscExtensions::GetRandomIdxInWeightedSpread(area.OrderLvlChances, *_random);
    order.CarIdx = _random->Int(0, static_cast<int>(_configCars->CarsByLvls.at(order.Lvl).Cars.size()));

    const auto& size = area.GetOrderDetailsDesc(_areaService->Progress());
    const int kindsCount = _random->Int(size.TypesMin, size.TypesMax);
    const int unitsTotal = Counts::Draw(*_random, size.CountMin, size.CountMax);
    // The result lives in the drawer's lists until the next draw, so it is copied into the order.
    for (const auto& [id, count] :
         _detailsDraw.GenerateDetails(_standsService->BuiltConfigs(), kindsCount, unitsTotal, *_random))
    {
        order.DetailsIds.push_back(id->Raw);
        order.DetailsCounts.push_back(count);
    }

    UpdateRewardMs(order);
    return order;
}

void OrdersService::UpdateRewardMs(ModelOrder& order) const
{
    float sum = 0;
    for (std::size_t idx = 0; idx < order.DetailsIds.size(); ++idx)
    {
        const ConfigDetailId& id = _standsService->RawIdToDetailId(order.DetailsIds[idx]);
        const auto count = static_cast<float>(order.DetailsCounts[idx]);
        // Two units at 50 with a detail trait of 1.2 add 120; IncomeAll 1.5 and IncomeMult 2 then
        // make 360.
        sum += _standsService->GetConfig(id).DetailCostMs * count * _traitsService->GetValue(ETrait::IncomeDetail, id);
    }
    order.RewardMs = sum * _traitsService->GetValue(ETrait::IncomeAll) * _configCars->CarsByLvls[order.Lvl].IncomeMult;
}

const std::vector<int>& OrdersService::Queue::Ids() const
{
    // A loop over these ids may remove orders: the list is rebuilt only at the next call after an
    // Edit.
    if (!_isDirty)
        return _ids;

    _ids.clear();
    for (const ModelOrder& order : *_orders)
        _ids.push_back(order.Id);
    _isDirty = false;
    return _ids;
}

OrdersService::Orders& OrdersService::Queue::Edit()
{
    // Change the list before Ids is next called, or the cache goes stale.
    _isDirty = true;
    return *_orders;
}
}
