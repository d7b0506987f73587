#pragma once

#include "Game/Configs/ConfigWashing.h"
#include "Game/UI/Common/Layouts/UiHorizontalAligner.h"
#include "Game/UI/Common/Layouts/UiTextSizer.h"
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "Game/UI/Common/Screen/UiPanelBase.h"

namespace Game::inline UI::inline Washing
{
// What pops up over the car being washed: how clean it is, and what it earned.
class UiWashingPanel : public UiPanelBase
{
public:
    struct Refs
    {
        UiPanelBase::Refs Base;
        UiProgressBar& Bar;
        UiTextSizer& RewardText;
        UiHorizontalAligner& RewardAligner;
        Engine::Node& FlyIconSourceRt;
    };

    UiWashingPanel(Engine::Node& node, Refs refs) : UiPanelBase(node, refs.Base), _refs(std::move(refs)) {}

    Engine::Node& FlyIconSourceRt() const { return _refs.FlyIconSourceRt; }

    // A bar that is still growing or shrinking turns round where it is.
    void SetBarVisible(bool isOn);
    void SetProgress(float progress) { _refs.Bar.SetWithAnim(progress); }
    void ShowReward(float ms);

private:
    void InitPanel(ICtxForUi& ctx) override;
    void OnPreShow() override {}
    void OnPreHide() override {}

    Engine::Tween PrepareBarTween(const ConfigWashing& config) const;
    Engine::Tween PrepareRewardTween(const ConfigWashing& config) const;

    Refs _refs;
    Engine::Tween _barShowTween;
    Engine::Tween _rewardTween;
};
}
