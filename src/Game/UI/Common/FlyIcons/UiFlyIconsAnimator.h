#pragma once

#include "Game/Configs/ConfigUx.h"
#include "Game/Contexts/ICtxForUi.h"
#include "Game/UI/Common/FlyIcons/UiFlyIconTarget.h"
#include "engine/scene/Template.h"
#include "engine/tweens/Tween.h"

#include <list>
#include <map>

namespace Game::inline UI::inline Common::inline FlyIcons
{
// Flies pooled icons from where a reward was earned to the counter that receives it.
class UiFlyIconsAnimator : public Engine::Component
{
public:
    // The picture of one kind of icon. Its node is anchored to the container's centre.
    struct IconDesc
    {
        EFlyIconId Icon;
        Engine::Template<Engine::Node> Pref;
    };

    struct Refs
    {
        std::vector<IconDesc> IconsDesc;
        // Its centre is the main canvas's centre.
        Engine::Node& ContainerRt;
        std::vector<UiFlyIconTarget*> CachedTargets;
    };

    UiFlyIconsAnimator(Engine::Node& node, Refs refs) : Component(node), _refs(std::move(refs)) {}

    // Throws std::invalid_argument when two targets share an id.
    void Init(ICtxForUi& ctx);

    // Flies up to `count` icons that are together worth `value`. Without a source they start at the canvas's centre.
    void Launch(EFlyIconId id, const Engine::Node* sourceRt, EFlyIconTargetId targetId, float delayBeforeAll, int count,
                float value);

    bool IsAllCompleted() const { return _alive.empty(); }

private:
    // What the icons of one launch have in common.
    struct Flight
    {
        EFlyIconId Icon;
        Engine::Vec2 From;
        Engine::Vec2 To;
        UiFlyIconTarget& Target;
        float Share;
    };

    void LaunchIcon(const Flight& flight, float delay);
    Engine::Node& TakeIcon(EFlyIconId id);
    Engine::Node& CreateIcon(EFlyIconId id) const;
    Engine::Vec2 CenterOf(const Engine::Node& rt) const;

    Refs _refs;
    const ConfigUx::ConfigRewards* _configUxRewards = nullptr;
    const IScreenHelper* _screenHelper = nullptr;
    std::map<EFlyIconId, std::vector<Engine::Node*>> _pools;
    std::map<EFlyIconTargetId, UiFlyIconTarget*> _targets;
    std::list<Engine::Tween> _alive;
};
}
