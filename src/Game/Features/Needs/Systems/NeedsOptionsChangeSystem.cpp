/*
 * Draws an offer when a need's cooldown ends and, if too few options fitted, tries again when that
 * need or the soft money changes. An unbought offer stays until its screen is shown. That starts
 * the cooldown to the next draw.
 */
#include "Game/Features/Needs/Systems/NeedsOptionsChangeSystem.h"

#include "Game/Contexts/ICtxForSystems.h"

namespace Game::inline Features::inline Needs::inline Systems
{
void NeedsOptionsChangeSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _time = &ICtxForSystems::From(initData).Time();
}

void NeedsOptionsChangeSystem::Run()
{
    for (const ENeed id : ALL_NEEDS)
    {
        // This also replaces an offer that was seen but not bought.
        if (_needsService->Get(id).TryEndCooldown(_time->Delta()))
            TryOffer(id);
    }

    for (const NeedChangedEv& ev : *_needChangedEv)
        TryOfferIfWaiting(ev.Need);

    if (!_msChangedEv->IsEmpty())
    {
        for (const ENeed id : ALL_NEEDS)
            TryOfferIfWaiting(id);
    }

    // Last, so that an offer drawn above counts as seen in the same run.
    for (const ScreenShownEv& ev : *_screenShownEv)
    {
        if (const std::optional<ENeed> id = ev.IsNeed())
            OnOptionsSeen(*id);
    }
}

void NeedsOptionsChangeSystem::TryOffer(ENeed id)
{
    if (_needsService->Get(id).TryGenerateOptions())
        _optionsChangedEv->Add().Set(id);
}

void NeedsOptionsChangeSystem::TryOfferIfWaiting(ENeed id)
{
    const Need& need = _needsService->Get(id);
    if (!need.IsAnyOptions() && need.IsCooldownEnded())
        TryOffer(id);
}

void NeedsOptionsChangeSystem::OnOptionsSeen(ENeed id)
{
    Need& need = _needsService->Get(id);
    // A running cooldown is not restarted by opening the screen again.
    if (need.IsAnyOptions() && need.IsCooldownEnded())
        need.StartCooldown();
}
}
