/*
 * Prepares two tweens once, from the washing settings, and afterwards only replays them. One grows
 * and shrinks the progress bar, the other pops the reward up and takes it away. InitPanel has to
 * run before either is played.
 */
#include "Game/UI/Washing/UiWashingPanel.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/UI/Common/Layouts/AlignedMoney.h"
#include "engine/scene/Node.h"

namespace Game::inline UI::inline Washing
{
void UiWashingPanel::InitPanel(ICtxForUi& ctx)
{
    _barShowTween = PrepareBarTween(ctx.Configs().Washing);
    _rewardTween = PrepareRewardTween(ctx.Configs().Washing);
}

void UiWashingPanel::SetBarVisible(bool isOn)
{
    if (isOn)
        _barShowTween.PlayForward();
    else
        _barShowTween.PlayBackward();
}

void UiWashingPanel::ShowReward(float ms)
{
    // The text is set first, so that the reward never grows with the former sum on it.
    SetAlignedMoney(_refs.RewardText, _refs.RewardAligner, ms);
    _rewardTween.Restart();
}

Engine::Tween UiWashingPanel::PrepareBarTween(const ConfigWashing& config) const
{
    Engine::Node& bar = _refs.Bar.GetNode();
    // The bar starts at nothing: forward play grows it, backward play shrinks it.
    bar.Scale = {0, 0};
    return GetFacilities().Tweener.Prepare({Engine::Tweens::Scale(bar, 1, config.BarShowHideDur)});
}

Engine::Tween UiWashingPanel::PrepareRewardTween(const ConfigWashing& config) const
{
    Engine::Node& reward = _refs.RewardAligner.GetNode();
    reward.Scale = {0, 0};
    // One showing lasts twice RewardShowHideDur plus both delays.
    return GetFacilities().Tweener.Prepare({
        Engine::Tweens::Scale(reward, 1, config.RewardShowHideDur),
        Engine::Tweens::Wait(config.RewardApplyDelay),
        Engine::Tweens::Wait(config.RewardHideDelay),
        Engine::Tweens::Scale(reward, 0, config.RewardShowHideDur),
    });
}
}
