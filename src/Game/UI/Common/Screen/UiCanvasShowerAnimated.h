#pragma once

#include "Game/UI/Common/Screen/UiCanvasShower.h"
#include "engine/tweens/Tween.h"

namespace Game::inline UI::inline Common::inline Screen
{
// A shower that can also slide its panel in and out.
class UiCanvasShowerAnimated : public UiCanvasShower
{
public:
    struct Refs
    {
        UiCanvasShower::Refs Base;
        Engine::Vec2 AnimHiddenPos{};
        float AnimDuration = 0;
    };

    explicit UiCanvasShowerAnimated(Refs refs) : UiCanvasShower(refs.Base), _refs(std::move(refs)) {}

    // Where the holder is now is where the panel is shown.
    void Init(Engine::Node& holder);

    void SetShownAnimated(bool isOn);

    // SetShown for a panel that may be sliding, or may have slid away.
    void SetShownAtOnce(bool isOn);

private:
    void SlideIn();
    void SlideOut();

    Refs _refs;
    Engine::Node* _rt = nullptr;
    Engine::Vec2 _animShownPos{};
    Engine::Tween _tween;
    bool _isSlidingOut = false;
};
}
