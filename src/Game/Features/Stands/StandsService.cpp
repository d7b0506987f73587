/*
 * Keeps lookup tables for the current area's stands, while their levels live in the model.
 * AddStand enters one stand into all of them, with a stored level at start or a fresh one in
 * ResetStands. IncLvl then keeps the level, the built list and the costs in step. The tables are
 * keyed by the addresses of configs and detail ids, so a copy of a config won't do for a lookup.
 */
#include "Game/Features/Stands/StandsService.h"

#include "Game/Contexts/ICtxForServices.h"
#include "Game/Features/Area/AreaService.h"
#include "Game/Models/ModelsCtx.h"

namespace Game::inline Features::inline Stands
{
void StandsService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services)
{
    auto& ctx = ICtxForServices::From(initData);
    _model = &ctx.Models().Game.value().Stands;
    _areaService = services.GetLazy<AreaService>();
    if (ctx.IsNewGame())
    {
        ResetStands();
        return;
    }

    for (const ConfigStand& config : _areaService->Config().Stands)
    {
        // A stand with no stored level counts as unbuilt. AddStand writes the level back, so
        // GetLvl finds an entry for it later.
        const int lvl = _model->DetailIdToLvl.GetOr(config.DetailId->Raw, 0);
        AddStand(config, lvl, GetLvlsSumCostMs(config, lvl));
    }
}

bool StandsService::IsDetailAvailable(const ConfigDetailId& id) const
{
    // The first test guards GetConfig, which throws for a detail kind of another area.
    return _detailIdToConfig.Contains(&id) && IsBuilt(GetConfig(id));
}

const ConfigDetailId& StandsService::RawIdToDetailId(const std::string& rawDetailId) const
{
    return *_rawToDetailId.At(rawDetailId);
}

int StandsService::GetLvl(const ConfigStand& config) const
{
    return _model->DetailIdToLvl.At(config.DetailId->Raw);
}

int StandsService::GetStar(const ConfigStand& config) const
{
    return _areaService->Config().GetStandStar(GetLvl(config));
}

bool StandsService::IsMaxLvl(const ConfigStand& config) const
{
    return GetLvl(config) >= _areaService->Config().StandsLvlMax();
}

float StandsService::GetLvlsSumCostMs(const ConfigStand& config, int tillLvl) const
{
    float sum = 0;
    // Level 1 is the build itself, so a tillLvl of 3 adds the build price and those of levels 2
    // and 3, while 0 gives 0.
    for (int lvl = 1; lvl <= tillLvl; ++lvl)
        sum += GetLvlCostMs(config, lvl);
    return sum;
}

float StandsService::GetIncomeMult(const ConfigDetailId& id) const
{
    const ConfigStand& config = GetConfig(id);
    return config.GetIncomeMult(GetStar(config), GetLvl(config));
}

void StandsService::IncLvl(const ConfigStand& config)
{
    // Both lookups come before the first change. The old next price must be added to the spent sum
    // before it is replaced, and the test for 0 must precede the increment, so that a stand joins
    // the built list once. From level 1 with 10 spent and a next price of 50, the stand goes to
    // level 2 with 60 spent and the price of level 3 next.
    Costs& costs = _configToCosts.At(&config);
    int& lvl = _model->DetailIdToLvl.At(config.DetailId->Raw);
    costs.SpentMs += costs.NextLvlMs;
    if (lvl == 0)
        _builtConfigs.push_back(&config);
    ++lvl;
    costs.NextLvlMs = GetLvlCostMs(config, lvl + 1);
}

void StandsService::ResetStands()
{
    _allConfigs.clear();
    _builtConfigs.clear();
    _rawToDetailId.Clear();
    _detailIdToConfig.Clear();
    _configToCosts.Clear();
    _model->DetailIdToLvl.Clear();
    // The list is empty only for the first stand, which therefore starts at level 1 and the others
    // at 0. Nothing counts as spent yet.
    for (const ConfigStand& config : _areaService->Config().Stands)
        AddStand(config, _allConfigs.empty() ? 1 : 0, 0);
}

void StandsService::AddStand(const ConfigStand& config, int lvl, float spentMs)
{
    _allConfigs.push_back(&config);
    if (lvl > 0)
        _builtConfigs.push_back(&config);
    _model->DetailIdToLvl.Set(config.DetailId->Raw, lvl);
    _rawToDetailId.Add(config.DetailId->Raw, config.DetailId);
    _detailIdToConfig.Add(config.DetailId, &config);
    _configToCosts.Add(&config, {.NextLvlMs = GetLvlCostMs(config, lvl + 1), .SpentMs = spentMs});
}

float StandsService::GetLvlCostMs(const ConfigStand& config, int lvl) const
{
    // The star is that of the level asked for, not of the stand's current level, so the first
    // level of a new star is priced by the new star.
    return lvl == 1 ? config.BuildCostMs : config.GetLvlCostMs(_areaService->Config().GetStandStar(lvl), lvl);
}
}
