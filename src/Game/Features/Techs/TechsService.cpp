/*
 * Binds the shared bonus logic to the saved tech levels.
 */
#include "Game/Features/Techs/TechsService.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForServices.h"
#include "Game/Models/ModelsCtx.h"

namespace Game::inline Features::inline Techs
{
void TechsService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext&)
{
    auto& ctx = ICtxForServices::From(initData);
    // Load keeps pointers into both containers, so they must outlive the service.
    Load(ctx.Models().Game.value().Techs.IdToLvl, ctx.Configs().Techs.All);
}
}
