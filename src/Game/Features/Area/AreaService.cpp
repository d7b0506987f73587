/*
 * Keeps the area number in the game model and the progress and money totals in its own fields.
 * InitImpl must run first, since the other methods use the pointers it sets.
 */
#include "Game/Features/Area/AreaService.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForServices.h"
#include "Game/Helpers/MathHelper.h"
#include "Game/Models/ModelsCtx.h"

namespace Game::inline Features::inline Area
{
void AreaService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext&)
{
    auto& ctx = ICtxForServices::From(initData);
    _configAreas = &ctx.Configs().Areas;
    _model = &ctx.Models().Game.value().Area;
    // Areas count from 1; a model still at 0 starts in the first.
    if (_model->Area == 0)
        _model->Area = 1;
}

const ConfigArea* AreaService::NextConfig() const
{
    return _configAreas->Has(Area() + 1) ? &_configAreas->Areas[Area() + 1] : nullptr;
}

bool AreaService::AreStandsComplete() const
{
    return MathHelper::IsSame(_progressStands, 1);
}

bool AreaService::CanRelocate(float ms) const
{
    return HasNextArea() && AreStandsComplete() && Config().NextAreaChangeCostMs <= ms;
}

// Checks nothing and takes no money, so ask CanRelocate first, as AreaChangeSystem does. Past the
// last area, Config would throw.
void AreaService::ToNextArea()
{
    ++_model->Area;
    SetProgress(0, 0, 0);
    _msSpentTotal = 0;
}

void AreaService::SetProgress(float progress, float progressStands, float progressMs)
{
    _progress = progress;
    _progressStands = progressStands;
    _progressMs = progressMs;
}
}
