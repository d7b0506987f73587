/*
 * Pays out the grant commands and reports when the icons for them have landed. Run first closes a
 * finished animation with an event, then credits each new command through TryCredit and launches
 * its icons. Crediting does not wait for the icons, so the balance is already right while they
 * fly.
 */
#include "Game/Features/Rewards/Systems/RewardsSystem.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForSystems.h"
#include "Game/UI/UiCtx.h"
#include "veskframework/Common/VeskTypeName.h"

#include <stdexcept>

namespace Game::inline Features::inline Rewards::inline Systems
{
namespace
{
EFlyIconTargetId GetDefaultTargetId(EFlyIconId icon)
{
    if (icon == EFlyIconId::Ms)
        return EFlyIconTargetId::TopMs;
    return icon == EFlyIconId::Mh ? EFlyIconTargetId::TopMh : EFlyIconTargetId::BotDetail;
}
}

void RewardsSystem::Init(Vesk::IVeskSystemsInitData& initData)
{
    auto& ctx = ICtxForSystems::From(initData);
    _configUxRewards = &ctx.Configs().Ux.Rewards;
    _flyIconsAnimator = &ctx.Ui().FlyIconsAnimator();
}

void RewardsSystem::Run()
{
    // Checked before new commands are read. Commands that arrive while icons still fly join the
    // same wait, and a single event then covers both batches.
    if (_isAnimPlaying && _flyIconsAnimator->IsAllCompleted())
    {
        _isAnimPlaying = false;
        _grantedEv->Add();
    }
    if (_grantCmd->IsEmpty())
        return;

    // Set even if no icon is launched, so a silent grant is also followed by the event, in a later
    // Run at the earliest.
    _isAnimPlaying = true;
    float delay = 0;
    for (const RewardGrantCmd& cmd : *_grantCmd)
    {
        const std::optional<Credit> credit = TryCredit(cmd);
        if (!credit || !cmd.IsFlyIconAnim)
            continue;

        const EFlyIconTargetId targetId = cmd.FlyIconTargetId.value_or(GetDefaultTargetId(credit->Icon));
        // A destroyed source widget gives null here. The temporary from lock keeps a living one
        // alive until the call returns.
        _flyIconsAnimator->Launch(credit->Icon, cmd.FlyIconSourceRt.lock().get(), targetId, delay,
                                  _configUxRewards->FlyIconsCount, credit->Amount);
        // Grows only after a launch, so silent rewards leave no gap between the others.
        delay += _configUxRewards->FlyIconsDelayBetweenRewards;
    }
}

std::optional<RewardsSystem::Credit> RewardsSystem::TryCredit(const RewardGrantCmd& cmd)
{
    const RewardDesc* reward = cmd.Reward.get();
    if (const auto ms = _rewardsService->TryExtractMs(reward))
    {
        _moneyService->ChangeMs(*ms, cmd.Source, *_msChangedEv);
        return Credit{EFlyIconId::Ms, *ms};
    }
    if (const auto mh = _rewardsService->TryExtractMh(reward))
    {
        _moneyService->ChangeMh(*mh, cmd.Source, *_mhChangedEv);
        return Credit{EFlyIconId::Mh, static_cast<float>(*mh)};
    }

    const auto details = RewardsService::TryExtractDetail(reward);
    // Details are the last kind tried, so whatever is left is an error; null is tested first
    // because typeid needs an object.
    if (!details)
        throw std::logic_error("unknown reward " + (reward ? Vesk::TypeName(typeid(*reward)) : "null"));

    // Details won just before a relocation may have no stand in the new area.
    if (!_storageService->IsKept(*details->Id))
        return std::nullopt;

    _storageService->ChangeCount(*details->Id, details->Count, *_detailCountChangedEv);
    return Credit{EFlyIconId::Detail, static_cast<float>(details->Count)};
}
}
