/*
 * Lowers needs in two ways, both through Need::Change, so a drop is clamped and signalled either
 * way. Every need has its own timer, whose length is looked up from the need's value. Repairs
 * begun by staff cost the player nothing here.
 */
#include "Game/Features/Needs/Systems/NeedsDecreaseSystem.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForSystems.h"
#include "Game/Helpers/MiscExtensions.h"

namespace Game::inline Features::inline Needs::inline Systems
{
namespace
{
constexpr float DECAY_STEP = 0.01f;
}

void NeedsDecreaseSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    auto& ctx = ICtxForSystems::From(initData);
    _time = &ctx.Time();
    _random = &ctx.Random();
    _configNeeds = &ctx.Configs().Needs;
    // Timers are not saved: each starts with the full interval for the present value.
    for (std::size_t idx = 0; idx < ALL_NEEDS.size(); ++idx)
        _secsLeftByNeed[idx] = _configNeeds->GetDecreaseInterval(_needsService->Get(ALL_NEEDS[idx]).Value());
}

void NeedsDecreaseSystem::Run()
{
    for (const OrderRepairStartedEv& ev : *_repairStartedEv)
    {
        if (!ev.IsByStaff)
            TireRandomNeed();
    }

    for (std::size_t idx = 0; idx < ALL_NEEDS.size(); ++idx)
    {
        float& secsLeft = _secsLeftByNeed[idx];
        secsLeft -= _time->Delta();
        if (secsLeft > 0)
            continue;

        const float value = _needsService->Get(ALL_NEEDS[idx]).Change(-DECAY_STEP, *_needChangedEv);
        // The new value picks the next interval; a drop from a repair leaves the running timer
        // alone.
        secsLeft = _configNeeds->GetDecreaseInterval(value);
    }
}

void NeedsDecreaseSystem::TireRandomNeed()
{
    const ENeed need = MiscExtensions::GetRandom(ALL_NEEDS, *_random);
    const float amount = _random->Float(_configNeeds->DecreaseForRepairMin, _configNeeds->DecreaseForRepairMax);
    _needsService->Get(need).Change(-amount, *_needChangedEv);
}
}
