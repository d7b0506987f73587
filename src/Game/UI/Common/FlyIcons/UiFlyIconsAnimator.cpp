/*
 * Splits a value into equal shares and flies one pooled icon for each share to a registered
 * target. Launch works out the path and the share once, and LaunchIcon plays one tween for each
 * icon. Landing reports the share, returns the node to its pool and drops the tween from the list
 * that IsAllCompleted looks at. Init must come before Launch, which needs the config, the screen
 * helper and the target map.
 */
#include "Game/UI/Common/FlyIcons/UiFlyIconsAnimator.h"

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Globals/ScreenScaling/IScreenHelper.h"
#include "Game/Helpers/MiscExtensions.h"
#include "engine/core/EnumName.h"
#include "engine/scene/Node.h"

#include <stdexcept>

namespace Game::inline UI::inline Common::inline FlyIcons
{
void UiFlyIconsAnimator::Init(ICtxForUi& ctx)
{
    _configUxRewards = &ctx.Configs().Ux.Rewards;
    _screenHelper = &ctx.ScreenHelper();
    for (UiFlyIconTarget* target : _refs.CachedTargets)
        if (!_targets.emplace(target->Id(), target).second)
            throw std::invalid_argument("the fly icon target " + target->GetNode().Name + " has the id of another");
}

void UiFlyIconsAnimator::Launch(EFlyIconId id, const Engine::Node* sourceRt, EFlyIconTargetId targetId,
                                float delayBeforeAll, int count, float value)
{
    UiFlyIconTarget& target = *_targets.at(targetId);
    // Caps the icons at the value rounded up: a value of 2.5 with a count of 5 gives 3 icons worth
    // about 0.83 each. A value of zero or less launches nothing.
    if (value < static_cast<float>(count))
        count = Engine::CeilToInt(value);
    if (count <= 0)
        return;

    const Flight flight{.Icon = id,
                        .From = sourceRt ? CenterOf(*sourceRt) : Engine::Vec2{},
                        .To = CenterOf(target.Rt()),
                        .Target = target,
                        .Share = value / static_cast<float>(count)};
    for (int i = 0; i < count; ++i)
    {
        LaunchIcon(flight, delayBeforeAll);
        delayBeforeAll += _configUxRewards->FlyIconsDelayBetweenIcons;
    }
}

void UiFlyIconsAnimator::LaunchIcon(const Flight& flight, float delay)
{
    Engine::Node& icon = TakeIcon(flight.Icon);
    icon.SetActive(false);
    icon.AnchoredPos = flight.From;
    // Counted before the wait and not at take-off, so that icons still waiting keep the target's
    // burst open.
    flight.Target.OnFlyIconStart();

    // The slot is made first because the landing step needs its own iterator to erase it. List
    // iterators stay valid while other tweens come and go.
    const auto tween = _alive.emplace(_alive.end());
    const auto land = [this, flight, &icon, tween] {
        flight.Target.OnFlyIconEnd(flight.Share);
        icon.SetActive(false);
        _pools[flight.Icon].push_back(&icon);
        _alive.erase(tween);
    };
    *tween = GetFacilities().Tweener.Play({
        Engine::Tweens::Wait(delay),
        Engine::Tweens::Call([&icon] { icon.SetActive(true); }),
        Engine::Tweens::Move(icon, flight.To, _configUxRewards->FlyIconsDuration, Engine::EEase::InOutQuad),
        Engine::Tweens::Call(land),
    });
}

Engine::Node& UiFlyIconsAnimator::TakeIcon(EFlyIconId id)
{
    std::vector<Engine::Node*>& idle = _pools[id];
    return idle.empty() ? CreateIcon(id) : *MiscExtensions::PopLast(idle);
}

Engine::Node& UiFlyIconsAnimator::CreateIcon(EFlyIconId id) const
{
    const auto desc = std::ranges::find(_refs.IconsDesc, id, &IconDesc::Icon);
    if (desc == _refs.IconsDesc.end())
        throw std::logic_error("no prefab for " + Engine::EnumName(id));
    return desc->Pref(_refs.ContainerRt);
}

Engine::Vec2 UiFlyIconsAnimator::CenterOf(const Engine::Node& rt) const
{
    return _screenHelper->GetRtCanvasPos(rt, Engine::Anchor::CENTER, Engine::Anchor::CENTER);
}
}
