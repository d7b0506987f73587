/*
 * Wraps the three needs of the game model in Need objects that write straight to it, looks them up
 * by enum value and turns the high ones into one speed factor.
 */
#include "Game/Features/Needs/NeedsService.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForServices.h"
#include "Game/Features/Money/MoneyService.h"
#include "Game/Models/ModelsCtx.h"

#include <stdexcept>

namespace Game::inline Features::inline Needs
{
void NeedsService::InitImpl(Vesk::IVeskServicesInitData& initData, Vesk::IVeskServicesContext& services)
{
    auto& ctx = ICtxForServices::From(initData);
    _configNeeds = &ctx.Configs().Needs;
    const auto moneyService = services.GetLazy<MoneyService>();
    const auto add = [&](ENeed need, ModelNeed& model) {
        _needs.emplace_back(need, *_configNeeds, model, moneyService, ctx.Random(), ctx.IsNewGame());
    };

    ModelGame& game = ctx.Models().Game.value();
    // Get uses the enum value as the index, so this order must match ENeed.
    add(ENeed::Health, game.NeedHealth);
    add(ENeed::Mental, game.NeedMental);
    add(ENeed::Food, game.NeedFood);
}

Need& NeedsService::Get(ENeed need)
{
    // A negative value turns into a huge index, so one check covers both ends.
    const auto idx = static_cast<std::size_t>(need);
    if (idx >= _needs.size())
        throw std::out_of_range("need is out of range: " + std::to_string(static_cast<int>(need)));
    return _needs[idx];
}

float NeedsService::Buff() const
{
    float buff = 1;
    for (const Need& need : _needs)
    {
        // Bonuses add up: with a BuffValue of 0.1, two high needs give 1.2.
        if (need.IsBuff())
            buff += _configNeeds->BuffValue;
    }
    return buff;
}
}
