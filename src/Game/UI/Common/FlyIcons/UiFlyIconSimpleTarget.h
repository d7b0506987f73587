/*
 * Gives flying icons a place to land without any reaction: it returns the configured id and node
 * and leaves the three burst hooks empty, while the base class still counts the icons in flight.
 */
#pragma once

#include "Game/UI/Common/FlyIcons/UiFlyIconTarget.h"

namespace Game::inline UI::inline Common::inline FlyIcons
{
// A landing place that counts nothing.
class UiFlyIconSimpleTarget final : public UiFlyIconTarget
{
public:
    struct Refs
    {
        EFlyIconTargetId Id;
        Engine::Node& Rt;
    };

    UiFlyIconSimpleTarget(Engine::Node& node, Refs refs) : UiFlyIconTarget(node), _refs(refs) {}

    EFlyIconTargetId Id() const override { return _refs.Id; }
    Engine::Node& Rt() const override { return _refs.Rt; }

private:
    void OnFlyIconStartImpl() override {}
    void OnFlyIconStep(float) override {}
    void OnFlyIconEndImpl() override {}

    Refs _refs;
};
}
