/*
 * Handles at most one purchase in a run: it checks the offer and the money, then pays, applies the
 * effects and closes the offer.
 */
#include "Game/Features/Needs/Systems/NeedsOptionsApplySystem.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForSystems.h"

namespace Game::inline Features::inline Needs::inline Systems
{
void NeedsOptionsApplySystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    _configNeeds = &ICtxForSystems::From(initData).Configs().Needs;
}

void NeedsOptionsApplySystem::Run()
{
    if (_applyCmd->IsEmpty())
        return;

    const ConfigNeedOption& option = _configNeeds->Options.at(_applyCmd->GetAny().OptionIdx);
    Need& need = _needsService->Get(option.Effect1Need);
    // Checked again here, since money can fall after the offer; a repeated command finds no
    // options.
    if (!need.IsAnyOptions() || option.CostMs > _moneyService->Ms())
        return;

    _moneyService->ChangeMs(-option.CostMs, ESource::Needs, *_msChangedEv);
    need.Change(option.Effect1Delta, *_needChangedEv);
    if (option.HasEffect2)
        _needsService->Get(option.Effect2Need).Change(option.Effect2Delta, *_needChangedEv);
    _optionAppliedEv->Add().Set(option.Effect1Need);

    need.RemoveOptions();
    // Without the cooldown, the change events above could bring a new offer at once.
    need.StartCooldown();
    _optionsChangedEv->Add().Set(option.Effect1Need);
}
}
