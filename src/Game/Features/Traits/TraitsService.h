#pragma once

#include "Game/Configs/ConfigDetailId.h"
#include "Game/Configs/ETrait.h"
#include "Game/Features/ServicesFwd.h"
#include "Game/Features/Traits/TraitsEvents.h"
#include "Game/Models/OrderedMap.h"
#include "veskframework/Pools/VeskSignalPool.h"
#include "veskframework/Services/VeskServiceBase.h"

namespace Game::inline Features::inline Traits
{
// The current value of every trait, combined from the stands, the upgrades, the techs and the active offers.
class TraitsService final : public Vesk::VeskServiceBase
{
public:
    // For a common trait; a per-detail one throws.
    float GetValue(ETrait trait) const;
    int GetValueInt(ETrait trait) const;

    // For a per-detail trait; a common one throws.
    float GetValue(ETrait trait, const ConfigDetailId& detailId) const;
    int GetValueInt(ETrait trait, const ConfigDetailId& detailId) const;

    // To be called after any of the sources has changed.
    void UpdateValues(Vesk::IVeskSignalWrite<TraitsChangedEv>& ev);

private:
    // A trait without an entry has its neutral value.
    using TraitValues = OrderedMap<ETrait, float>;

    void InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services) override;

    void UpdateValues();
    template <class TService>
    void ApplyBonuses(const TService& bonuses);
    void ApplyValue(ETrait trait, const ConfigDetailId* detailId, float value);

    Vesk::VeskServiceLazy<StandsService> _standsService;
    Vesk::VeskServiceLazy<UpgradesService> _upgradesService;
    Vesk::VeskServiceLazy<TechsService> _techsService;
    Vesk::VeskServiceLazy<FastOffersService> _fastOffersService;
    TraitValues _traitToValue;
    OrderedMap<const ConfigDetailId*, TraitValues> _detailToTraitValue;
};
}
