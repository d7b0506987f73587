/*
 * Ties the generic level storage to the current area: both loading and resetting take the upgrade
 * list from the area's config.
 */
#include "Game/Features/Upgrades/UpgradesService.h"

#include "Game/Contexts/ICtxForServices.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Models/ModelsCtx.h"

namespace Game::inline Features::inline Upgrades
{
void UpgradesService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services)
{
    ModelUpgrades& model = ICtxForServices::From(initData).Models().Game.value().Upgrades;
    // Fetched before Load, whose second argument already reads the area's config.
    _areaService = services.GetLazy<AreaService>();
    Load(model.IdToLvl, _areaService->Config().Upgrades);
}

void UpgradesService::ResetUpgrades()
{
    Reset(_areaService->Config().Upgrades);
}
}
