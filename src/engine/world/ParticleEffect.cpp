/*
 * Simulates and draws bursts of sprites. Play adds a burst to the particles already in the air,
 * OnFrame ages and moves them and removes the expired ones, and Draw derives size and opacity from
 * the share of life that has passed.
 */
#include "engine/world/ParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/DrawCommand.h"
#include "engine/scene/Node.h"

namespace Engine
{
namespace
{
// Shares of a particle's life.
constexpr float GROWING = 0.15f;
constexpr float FADING = 0.4f;
}

void ParticleEffect::Play()
{
    IRandom& random = GetFacilities().Random;
    for (int i = 0; i < _refs.Count; ++i)
    {
        const Vec2 direction = Transform::From({}, random.Float(0, 360), {1, 1}).AxisX;
        // The particle points into _refs.Sprites, so that vector must not change while particles
        // are alive.
        _particles.push_back({.Picture = &_refs.Sprites.at(random.Int(0, static_cast<int>(_refs.Sprites.size()))),
                              .Position = GetNode().AnchoredPos,
                              .Velocity = direction * random.Float(_refs.MinSpeed, _refs.MaxSpeed),
                              .Size = random.Float(_refs.MinSize, _refs.MaxSize),
                              .Life = random.Float(_refs.MinLife, _refs.MaxLife)});
    }
}

void ParticleEffect::OnFrame()
{
    if (!IsPlaying())
        return;

    const float delta = GetFacilities().Time.Delta();
    for (Particle& particle : _particles)
    {
        particle.Age += delta;
        particle.Velocity += _refs.Acceleration * delta;
        particle.Position += particle.Velocity * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    // An idle effect has already returned above, so looping repeats a burst but does not start the
    // first one.
    if (_isLooping && !IsPlaying())
        Play();
}

// Every particle is the largest one scaled down, so that each sprite is rasterised at one size only.
void ParticleEffect::Draw(const View& view, DrawList& commands) const
{
    for (const Particle& particle : _particles)
    {
        const float age = particle.Age / particle.Life;
        // With sizes of 20 out of 40 and an age of 0.075, this is 0.5 * 0.5 = 0.25.
        const float scale = particle.Size / _refs.MaxSize * Clamp01(age / GROWING);

        DrawCommand command = DrawCommand::In(view);
        command.Area = {Vec2(-_refs.MaxSize / 2), Vec2(_refs.MaxSize)};
        // Positions are in the parent's space, so taking off the node's current position cancels
        // its movement.
        command.ToScreen = view.ToScreen * Transform::From(particle.Position - GetNode().AnchoredPos, 0, Vec2(scale));
        command.Picture = *particle.Picture;
        // Opacity stays full until age 0.6; at 0.8 the factor is 0.2 / 0.4 = 0.5.
        command.Tint = particle.Picture->Tint() * Color{.A = Clamp01((1 - age) / FADING)};
        AddIfVisible(commands, std::move(command));
    }
}
}
