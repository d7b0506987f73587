/*
 * Holds references to the washing car and its particle effect, owning neither, and sets both up in
 * Init, which has to come before the car is used.
 */
#pragma once

#include "Game/World/WorldWashingCar.h"
#include "engine/world/ParticleEffect.h"

namespace Game::inline World
{
// The root of what stands in the world, behind the UI.
class WorldCtx : public Engine::Component
{
public:
    struct Refs
    {
        WorldWashingCar& WashingCar;
        Engine::ParticleEffect& WashingPs;
    };

    WorldCtx(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    WorldWashingCar& WashingCar() const { return _refs.WashingCar; }
    Engine::ParticleEffect& WashingPs() const { return _refs.WashingPs; }

    void Init(ICtxForWorld& ctx)
    {
        _refs.WashingCar.Init(ctx);
        // Each start of the effect then runs out by itself.
        _refs.WashingPs.SetLooping(false);
    }

private:
    Refs _refs;
};
}
