/*
 * Sends a parked, loaded van off once the whole cargo is paid for.
 */
#include "Game/Features/Van/Systems/VanSendSystem.h"

namespace Game::inline Features::inline Van::inline Systems
{
void VanSendSystem::Run()
{
    if (_sendCmd->IsEmpty() || _vanService->IsGoing() || _vanService->CargoCountCurr() == 0)
        return;

    const float cost = _vanService->SendCostMs();
    // A balance equal to the cost is enough.
    if (cost > _moneyService->Ms())
        return;

    _moneyService->ChangeMs(-cost, ESource::Van, *_msChangedEv);
    _vanService->Send();
    _stateChangedEv->Add();
}
}
