#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine
{
// Throws out bursts of sprites that drift and fade. Those in the air stay where they are when the node moves on.
class ParticleEffect : public Behaviour
{
public:
    // Each particle draws its own values between the bounds. Lengths are in the parent's units, times in seconds.
    struct Refs
    {
        std::vector<Sprite> Sprites;
        int Count = 0;
        float MinSize = 0;
        float MaxSize = 0;
        float MinSpeed = 0;
        float MaxSpeed = 0;
        float MinLife = 1;
        float MaxLife = 1;
        Vec2 Acceleration{};
    };

    ParticleEffect(Node& node, Refs refs) : Behaviour(node), _refs(std::move(refs)) {}

    // A looping effect plays again whenever its last particle is gone.
    void SetLooping(bool isLooping) { _isLooping = isLooping; }

    void Play();
    bool IsPlaying() const { return !_particles.empty(); }

private:
    struct Particle
    {
        const Sprite* Picture;
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Life;
        float Age = 0;
    };

    void OnFrame() override;
    void Draw(const View& view, std::vector<DrawCommand>& commands) const override;

    Refs _refs;
    bool _isLooping = false;
    std::vector<Particle> _particles;
};
}
