/*
 * Answers a repair command: checks it, then claims the repairer, charges the fee, spends the
 * details and starts the repair.
 */
#include "Game/Features/Orders/Systems/OrderRepairSystem.h"

#include "Game/Features/Orders/RepairRules.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void OrderRepairSystem::Run()
{
    if (_repairStartCmd->IsEmpty())
        return;

    const auto [id, isByStaff] = _repairStartCmd->GetAny();
    // IsRepairing throws for an unknown id, so IsActive has to be asked first.
    if (!_ordersService->IsActive(id) || _ordersService->IsRepairing(id))
        return;

    const RepairRules rules{*_ordersService, *_storageService, *_staffService, *_moneyService};
    if (!rules.HasRepairer(id, isByStaff) || !rules.HasDetails(id))
        return;

    // Nothing is undone from here on, so the checks must stay above this line. HasRepairer would
    // also fail if asked after the last free staff member became busy.
    _staffService->SetBusy(isByStaff, *_staffStateChangedEv);
    if (isByStaff)
        _moneyService->ChangeMs(-rules.GetFeeMs(id), ESource::Order, *_msChangedEv);
    SpendDetails(id);
    _ordersService->StartRepair(id, isByStaff);
    _repairStartedEv->Add().Set(id, isByStaff);
}

void OrderRepairSystem::SpendDetails(int id)
{
    for (int idx = 0; idx < _ordersService->GetDetailsIdsCount(id); ++idx)
    {
        const int count = _ordersService->GetDetailCount(id, idx);
        _storageService->ChangeCount(_ordersService->GetDetailId(id, idx), -count, *_detailCountChangedEv);
    }
}
}
