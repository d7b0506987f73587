#pragma once

#include "Game/UI/Common/FlyIcons/EFlyIconId.h"
#include "engine/scene/Component.h"

namespace Game::inline UI::inline Common::inline FlyIcons
{
// A counter that icons fly to. Launches that overlap make one burst.
class UiFlyIconTarget : public Engine::Component
{
public:
    using Component::Component;

    virtual EFlyIconTargetId Id() const = 0;

    // Where the icons land.
    virtual Engine::Node& Rt() const = 0;

    void OnFlyIconStart();
    void OnFlyIconEnd(float value);

protected:
    // The first icon of a burst was launched.
    virtual void OnFlyIconStartImpl() = 0;

    // An icon other than the last arrived, with its share as a whole number.
    virtual void OnFlyIconStep(float value) = 0;

    // The last icon arrived.
    virtual void OnFlyIconEndImpl() = 0;

private:
    int _usagesCounter = 0;
};
}
