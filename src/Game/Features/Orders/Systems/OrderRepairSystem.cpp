#include "Game/Features/Orders/Systems/OrderRepairSystem.h"

namespace Game::inline Features::inline Orders::inline Systems
{
void OrderRepairSystem::Run()
{
    if (_repairStartCmd->IsEmpty())
        return;

    const auto [id, isByStaff] = _repairStartCmd->GetAny();
    if (!_ordersService->IsActive(id) || _ordersService->IsRepairing(id))
        return;
    if (!HasRepairer(id, isByStaff) || !HasDetails(id))
        return;

    _staffService->SetBusy(isByStaff, *_staffStateChangedEv);
    if (isByStaff)
        _moneyService->ChangeMs(-GetFeeMs(id), ESource::Order, *_msChangedEv);
    SpendDetails(id);
    _ordersService->StartRepair(id, isByStaff);
    _repairStartedEv->Add().Set(id, isByStaff);
}

bool OrderRepairSystem::HasRepairer(int id, bool isByStaff) const
{
    if (!isByStaff)
        return !_staffService->IsPlayerBusy();
    return _staffService->CountBusy() < _staffService->CountTotal() && GetFeeMs(id) <= _moneyService->Ms();
}

float OrderRepairSystem::GetFeeMs(int id) const
{
    return _staffService->GetFeeMs(_ordersService->GetRewardMs(id));
}

bool OrderRepairSystem::HasDetails(int id) const
{
    for (int idx = 0; idx < _ordersService->GetDetailsIdsCount(id); ++idx)
    {
        if (_storageService->GetCount(_ordersService->GetDetailId(id, idx)) < _ordersService->GetDetailCount(id, idx))
            return false;
    }
    return true;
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
