/*
 * Keeps the stored count of each detail kind in the game model and derives its capacity from the
 * stand's configuration plus trait bonuses. Counts live in the model, so this service holds no
 * copy; capacity is computed anew on each call.
 */
#include "Game/Features/Storage/StorageService.h"

#include "Game/Contexts/ICtxForServices.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Traits/TraitsService.h"
#include "Game/Helpers/Counts.h"
#include "Game/Models/ModelsCtx.h"

#include <algorithm>

namespace Game::inline Features::inline Storage
{
void StorageService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services)
{
    auto& ctx = ICtxForServices::From(initData);
    _model = &ctx.Models().Game.value().Storage;
    _standsService = services.GetLazy<StandsService>();
    _traitsService = services.GetLazy<TraitsService>();
    // A new game starts fully stocked. This comes last because the capacities are read through
    // both lazy services.
    if (ctx.IsNewGame())
        ResetDetails();
}

int StorageService::GetCountMax(const ConfigDetailId& id) const
{
    const int bonus = Counts::Add(_traitsService->GetValueInt(ETrait::StorageCountAll),
                                  _traitsService->GetValueInt(ETrait::StorageCountDetail, id));
    // A base of 20 with bonuses 5 and 3 gives 28.
    return Counts::Add(_standsService->GetConfig(id).DetailStorageCount, bonus);
}

int StorageService::GetRoom(const ConfigDetailId& id) const
{
    // A count of 12 against a capacity of 10 gives -2, raised to 0.
    return std::max(Counts::Add(GetCountMax(id), -GetCount(id)), 0);
}

bool StorageService::IsKept(const ConfigDetailId& id) const
{
    return _standsService->IsDetailAvailable(id);
}

void StorageService::ChangeCount(const ConfigDetailId& id, int delta, Vesk::IVeskSignalWrite<StorageCountChangedEv>& ev)
{
    int& count = _model->DetailIdToCount.GetOrAdd(id.Raw);
    count = Counts::Add(count, delta);
    ev.Add().Set(id, delta);
}

void StorageService::ResetDetails()
{
    _model->DetailIdToCount.Clear();
    for (const ConfigStand* stand : _standsService->BuiltConfigs())
        _model->DetailIdToCount.Set(stand->DetailId->Raw, GetCountMax(*stand->DetailId));
}
}
