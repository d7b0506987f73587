/*
 * Fills each tech's row once at start and then redraws just the techs that were bought.
 */
#include "Game/Features/Techs/Systems/UiTechsSystem.h"

#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/Shop/UiShopScreen.h"
#include "Game/UI/UiCtx.h"

namespace Game::inline Features::inline Techs::inline Systems
{
void UiTechsSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _tab = &ICtxForSystems::From(initData).Ui().GetScreen<UiShopScreen>().Techs();
    for (const ConfigTech* tech : _service->AllConfigs())
        UpdateLvl(*tech);
}

void UiTechsSystem::Run()
{
    for (const TechPurchasedEv& ev : *_purchasedEv)
        UpdateLvl(*ev.Config);
    // Called on each run, with the flag telling whether hard money changed.
    FollowMoney(!_mhChangedEv->IsEmpty());
}

void UiTechsSystem::UpdateLvl(const ConfigTech& tech)
{
    // Cost 0 marks a maxed tech, whose next cost would throw.
    const int costMh = _service->IsMaxLvl(tech) ? 0 : _service->GetNextLvlCostMh(tech);
    _tab->GetItem(tech).SetLvl(_service->GetLvl(tech), _service->GetValue(tech), costMh);
}
}
