/*
 * Moves one need's value, runs its cooldown and draws its two options, all directly in the model
 * it was given. A draw looks at the present value and soft money. The chosen options are kept as
 * indices into the config's list.
 */
#include "Game/Features/Needs/Need.h"

#include "Game/Features/Money/MoneyService.h"
#include "Game/Helpers/Countdown.h"
#include "Game/Helpers/MiscExtensions.h"
#include "engine/core/Math.h"

#include <algorithm>

namespace Game::inline Features::inline Needs
{
Need::Need(ENeed need, const ConfigNeeds& configNeeds, ModelNeed& model,
           Vesk::VeskServiceLazy<MoneyService> moneyService, Engine::IRandom& random, bool isNewGame)
    : _need(need), _configNeeds(configNeeds), _model(model), _moneyService(moneyService), _random(random)
{
    // A loaded game keeps the value and options that the model holds.
    if (!isNewGame)
        return;

    _model.Value = 1;
    RemoveOptions();
}

float Need::Change(float delta, Vesk::IVeskSignalWrite<NeedChangedEv>& ev)
{
    // Read first, for comparison: with a threshold of 0.8, going from 0.79 to 0.84 sets the flag.
    const bool wasBuff = IsBuff();
    _model.Value = Engine::Clamp01(Value() + delta);
    ev.Add().Set(_need, delta, wasBuff != IsBuff());
    return Value();
}

bool Need::TryEndCooldown(float secs)
{
    return Countdown::TryEnd(_model.SecsLeft, secs);
}

bool Need::TryGenerateOptions()
{
    const auto& options = _configNeeds.Options;
    _tempItemsIndices.clear();
    for (int idx = 0; idx < std::ssize(options); ++idx)
    {
        if (CanOffer(options[idx]))
            _tempItemsIndices.push_back(idx);
    }
    if (_tempItemsIndices.size() < 2)
        return false;

    // Costs 10, 30 and 20 give 30 as option 2 and one of the others as option 1.
    const auto dearest = std::ranges::max_element(_tempItemsIndices, {}, [&](int idx) { return options[idx].CostMs; });
    _model.Option2Idx = *dearest;
    // The index was read first, as the erase invalidates the iterator.
    _tempItemsIndices.erase(dearest);
    _model.Option1Idx = MiscExtensions::GetRandom(_tempItemsIndices, _random);
    return true;
}

void Need::RemoveOptions()
{
    _model.Option1Idx = NO_OPTION;
    _model.Option2Idx = NO_OPTION;
}

bool Need::CanOffer(const ConfigNeedOption& option) const
{
    // At 0.7 an effect of 0.2 fits and 0.4 does not.
    return option.Effect1Need == _need && option.CostMs <= _moneyService->Ms() && option.Effect1Delta > 0 &&
           option.Effect1Delta + Value() <= 1;
}
}
