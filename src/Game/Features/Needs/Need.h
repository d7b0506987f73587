#pragma once

#include "Game/Configs/ConfigNeeds.h"
#include "Game/Features/Needs/NeedsEvents.h"
#include "Game/Features/ServicesFwd.h"
#include "Game/Models/ModelGame.h"
#include "engine/core/Random.h"
#include "veskframework/Pools/VeskSignalPool.h"
#include "veskframework/Services/IVeskServicesContext.h"

#include <vector>

namespace Game::inline Features::inline Needs
{
// One of the player's needs: its value from 0 to 1, and the two paid options on offer to raise it.
class Need
{
public:
    Need(ENeed need, const ConfigNeeds& configNeeds, ModelNeed& model, Vesk::VeskServiceLazy<MoneyService> moneyService,
         Engine::IRandom& random, bool isNewGame);

    float Value() const { return _model.Value; }
    bool IsBuff() const { return Value() >= _configNeeds.BuffThreshold; }

    // Returns the new value.
    float Change(float delta, Vesk::IVeskSignalWrite<NeedChangedEv>& ev);

    float CooldownLeft() const { return _model.SecsLeft; }
    bool IsCooldownEnded() const { return CooldownLeft() <= 0; }
    void StartCooldown() { _model.SecsLeft = _configNeeds.OptionsInterval; }
    bool TryEndCooldown(float secs);

    bool IsAnyOptions() const { return Option1Idx() != NO_OPTION && Option2Idx() != NO_OPTION; }
    int Option1Idx() const { return _model.Option1Idx; }
    int Option2Idx() const { return _model.Option2Idx; }
    const ConfigNeedOption& Option1() const { return _configNeeds.Options.at(Option1Idx()); }
    const ConfigNeedOption& Option2() const { return _configNeeds.Options.at(Option2Idx()); }

    // Offers the dearest option that fits and a random other. With fewer than two that fit, nothing changes.
    bool TryGenerateOptions();
    void RemoveOptions();

private:
    static constexpr int NO_OPTION = -1;

    bool CanOffer(const ConfigNeedOption& option) const;

    ENeed _need;
    const ConfigNeeds& _configNeeds;
    ModelNeed& _model;
    Vesk::VeskServiceLazy<MoneyService> _moneyService;
    Engine::IRandom& _random;
    std::vector<int> _tempItemsIndices;
};
}
