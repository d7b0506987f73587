/*
 * Combines the bonuses of stands, upgrades, techs and active temporary offers into one value per
 * trait, or per trait and detail kind. UpdateValues rebuilds the totals from scratch and the
 * getters only read them, so whoever changes a source must call it for the change to show.
 * Multiplying traits start at 1 and adding ones at 0.
 */
#include "Game/Features/Traits/TraitsService.h"

#include "Game/Contexts/ICtxForServices.h"
#include "Game/Features/FastOffers/FastOffersService.h"
#include "Game/Features/Stands/StandsService.h"
#include "Game/Features/Techs/TechsService.h"
#include "Game/Features/Upgrades/UpgradesService.h"
#include "engine/core/Math.h"

#include <stdexcept>

namespace Game::inline Features::inline Traits
{
namespace
{
float GetNeutralValue(ETrait trait)
{
    return ETraitExt::IsMult(trait) ? 1.0f : 0.0f;
}
}

void TraitsService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services)
{
    // Nothing is read from the view, but init data of another kind must fail here as in every service.
    ICtxForServices::From(initData);
    _standsService = services.GetLazy<StandsService>();
    _upgradesService = services.GetLazy<UpgradesService>();
    _techsService = services.GetLazy<TechsService>();
    _fastOffersService = services.GetLazy<FastOffersService>();
    // Runs last, as it reads through all four lazy services; no event is raised for this first
    // build.
    UpdateValues();
}

float TraitsService::GetValue(ETrait trait) const
{
    if (ETraitExt::IsDetailTrait(trait))
        throw std::invalid_argument(ETraitExt::Name(trait) + " is not common");
    return _traitToValue.GetOr(trait, GetNeutralValue(trait));
}

int TraitsService::GetValueInt(ETrait trait) const
{
    // Rounds the finished total: bonuses of 0.4 and 0.4 make 0.8 and so 1, not 0.
    return Engine::RoundToInt(GetValue(trait));
}

float TraitsService::GetValue(ETrait trait, const ConfigDetailId& detailId) const
{
    if (!ETraitExt::IsDetailTrait(trait))
        throw std::invalid_argument(ETraitExt::Name(trait) + " is not for detail");

    // A detail that no bonus has touched has no entry.
    const TraitValues* values = _detailToTraitValue.Find(&detailId);
    return values ? values->GetOr(trait, GetNeutralValue(trait)) : GetNeutralValue(trait);
}

int TraitsService::GetValueInt(ETrait trait, const ConfigDetailId& detailId) const
{
    return Engine::RoundToInt(GetValue(trait, detailId));
}

void TraitsService::UpdateValues(Vesk::IVeskSignalWrite<TraitsChangedEv>& ev)
{
    UpdateValues();
    ev.Add();
}

void TraitsService::UpdateValues()
{
    // Without clearing, each rebuild would apply the same bonuses again.
    _traitToValue.Clear();
    // Empties the inner maps but keeps their keys.
    for (const auto& entry : _detailToTraitValue)
        _detailToTraitValue.At(entry.first).Clear();

    for (const ConfigStand* stand : _standsService->BuiltConfigs())
        ApplyValue(ETrait::IncomeDetail, stand->DetailId, _standsService->GetIncomeMult(*stand->DetailId));
    ApplyBonuses(*_upgradesService);
    ApplyBonuses(*_techsService);
    for (const TempTraitOffer* offer : _fastOffersService->TempTraitOffers())
    {
        if (offer->IsActive())
            ApplyValue(offer->Trait(), nullptr, offer->Value());
    }
}

template <class TService>
void TraitsService::ApplyBonuses(const TService& bonuses)
{
    for (const auto* config : bonuses.AllConfigs())
        ApplyValue(config->Trait, config->DetailId, bonuses.GetValue(*config));
}

void TraitsService::ApplyValue(ETrait trait, const ConfigDetailId* detailId, float value)
{
    // The detail id matters only for detail traits; for others it is ignored.
    TraitValues& values = ETraitExt::IsDetailTrait(trait) ? _detailToTraitValue.GetOrAdd(detailId) : _traitToValue;
    float& current = values.GetOrAdd(trait, GetNeutralValue(trait));
    // Multipliers 1.5 and 1.2 turn 1 into 1.8; additions of 2 and 3 turn 0 into 5.
    current = ETraitExt::IsMult(trait) ? current * value : current + value;
}
}
