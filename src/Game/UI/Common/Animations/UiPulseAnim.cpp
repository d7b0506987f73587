/*
 * Builds a pulse from two scale tweens of half the Duration each: up by ScaleDelta, then back to
 * the scale read when the steps are built.
 */
#include "Game/UI/Common/Animations/UiPulseAnim.h"

#include "engine/scene/Node.h"

namespace Game::inline UI::inline Common::inline Animations
{
UiPulseAnim::UiPulseAnim(Refs refs) : _refs(refs), _pulse(refs.Rt, [this] { return Steps(); }) {}

std::vector<Engine::TweenStep> UiPulseAnim::Steps() const
{
    const float restScale = _refs.Rt.Scale.x;
    return {Engine::Tweens::Scale(_refs.Rt, restScale + _refs.ScaleDelta, _refs.Duration / 2),
            Engine::Tweens::Scale(_refs.Rt, restScale, _refs.Duration / 2)};
}
}
