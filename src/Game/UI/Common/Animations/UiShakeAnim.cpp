/*
 * Feeds a repeating tween with a rocking turn whose steps other animations can use too.
 */
#include "Game/UI/Common/Animations/UiShakeAnim.h"

namespace Game::inline UI::inline Common::inline Animations
{
namespace
{
constexpr float ANGLE = 10;
constexpr float SWING = 1.0f / 6;
}

UiShakeAnim::UiShakeAnim(Refs refs) : _shake(refs.ShakeRt, [refs] { return Steps(refs.ShakeRt); }) {}

std::vector<Engine::TweenStep> UiShakeAnim::Steps(Engine::Node& shakeRt)
{
    const auto turn = [&](float degrees, float duration) { return Engine::Tweens::Rotate(shakeRt, degrees, duration); };
    // The first and last turns cover 10 degrees and the others 20, so half the time keeps the
    // average speed even.
    return {turn(ANGLE, SWING / 2), turn(-ANGLE, SWING), turn(ANGLE, SWING),
            turn(-ANGLE, SWING),    turn(ANGLE, SWING),  turn(0, SWING / 2)};
}
}
