#pragma once

#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

namespace Game::inline UI::inline Common::inline Indicator
{
// Makes its node a bouncing attention marker, active only while it is wanted and the view that holds it is shown.
class UiIndicator : public Engine::Component
{
public:
    explicit UiIndicator(Engine::Node& node);

    void Set(bool isOn);
    void OnShow();
    void OnHide();

private:
    void Apply(bool isOn);
    Engine::Tween PrepareBounce() const;

    Engine::Tween _tween;
    bool _isAvailable = false;
    bool _isOn = false;
};
}
