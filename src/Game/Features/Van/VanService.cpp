/*
 * Keeps the van's cargo and countdown in the game model, and the unit count and price as totals
 * derived from that cargo. Each method here that changes the cargo calls UpdateTotals, so the
 * getters need no recalculation. The capacity and the trip's duration depend on traits and are
 * computed on each request.
 */
#include "Game/Features/Van/VanService.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForServices.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Traits/TraitsService.h"
#include "Game/Helpers/Countdown.h"
#include "Game/Helpers/Counts.h"
#include "Game/Models/ModelsCtx.h"

namespace Game::inline Features::inline Van
{
void VanService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services)
{
    auto& ctx = ICtxForServices::From(initData);
    _configStorage = &ctx.Configs().Storage;
    _model = &ctx.Models().Game.value().Storage;
    _standsService = services.GetLazy<StandsService>();
    _traitsService = services.GetLazy<TraitsService>();
    // The model may already hold cargo. Its price comes from the stands, so their service is
    // fetched first.
    UpdateTotals();
}

int VanService::CargoCountMax() const
{
    return Counts::Add(_configStorage->VanCountMax, _traitsService->GetValueInt(ETrait::VanCargoCount));
}

void VanService::ChangeCount(const ConfigDetailId& id, int delta, Vesk::IVeskSignalWrite<VanCargoChangedEv>& ev)
{
    const int oldCount = GetCount(id);
    const int newCount = Counts::Add(oldCount, delta);
    // An emptied kind is removed rather than kept at 0, so it drops out of EnumCargo.
    if (newCount == 0)
        _model->VanDetailIdToCount.Remove(id.Raw);
    else
        _model->VanDetailIdToCount.Set(id.Raw, newCount);
    UpdateTotals();
    ev.Add().Set(id, oldCount, newCount);
}

void VanService::Clear(Vesk::IVeskSignalWrite<VanCargoChangedEv>& ev)
{
    // The events are written before the cargo is cleared, as they need the old counts.
    for (const auto [id, count] : EnumCargo())
        ev.Add().Set(*id, count, 0);
    _model->VanDetailIdToCount.Clear();
    UpdateTotals();
}

float VanService::Duration() const
{
    // A speed of 2 halves the trip: 60 seconds become 30.
    return _configStorage->VanDuration / _traitsService->GetValue(ETrait::VanSpeed);
}

VanPathPos VanService::GetPathPos() const
{
    // The argument is the share of the trip done: 15 of 60 seconds left give 0.75.
    return _configStorage->GetVanPathPos(1 - SecsLeft() / Duration());
}

bool VanService::TryPopSecsLeft(float secs)
{
    return Countdown::TryEnd(_model->VanSecsLeft, secs);
}

// Unlike Clear, it sends no cargo events.
void VanService::ResetVan()
{
    _model->VanDetailIdToCount.Clear();
    _model->VanSecsLeft = 0;
    UpdateTotals();
}

const ConfigDetailId& VanService::ToDetailId(const std::string& raw) const
{
    return _standsService->RawIdToDetailId(raw);
}

// Summed afresh, so that loading and unloading leave no rounding behind in the price.
void VanService::UpdateTotals()
{
    _cargoCountCurr = 0;
    _sendCostMs = 0;
    for (const auto [id, count] : EnumCargo())
    {
        _cargoCountCurr = Counts::Add(_cargoCountCurr, count);
        _sendCostMs += _standsService->GetConfig(*id).DetailCostMs * static_cast<float>(count);
    }
}
}
