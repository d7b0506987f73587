/*
 * Handles one purchase command per run, and drops it silently at the maximum level or when money
 * is short.
 */
#include "Game/Features/Techs/Systems/TechsSystem.h"

namespace Game::inline Features::inline Techs::inline Systems
{
void TechsSystem::Run()
{
    if (_purchaseCmd->IsEmpty())
        return;

    const ConfigTech& tech = *_purchaseCmd->GetAny().Config;
    if (_techsService->IsMaxLvl(tech))
        return;

    const int cost = _techsService->GetNextLvlCostMh(tech);
    if (cost > _moneyService->Mh())
        return;

    _moneyService->ChangeMh(-cost, ESource::Tech, *_mhChangedEv);
    const int oldLvl = _techsService->GetLvl(tech);
    _techsService->IncLvl(tech);
    _purchasedEv->Add().Set(tech, oldLvl, oldLvl + 1);
    // Comes after IncLvl, because the trait values are computed from the levels.
    _traitsService->UpdateValues(*_traitsChangedEv);
}
}
