/*
 * Plays tweens against a target node by passing seconds straight to the tweener, without running
 * frames. XAfter advances the time and then reads the target's x, so consecutive calls add up
 * along one timeline. The last test checks the easing curves on their own.
 */
#include "engine/tweens/Tween.h"

#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using namespace Tweens;

struct Tweening : testing::Test, Testing::TestRuntime
{
    float XAfter(float seconds)
    {
        Animator.Update(seconds);
        return Target.AnchoredPos.x;
    }

    TweenStep Slide(float to) { return MoveX(Target, to, 1, EEase::Linear); }

    Tweener& Animator = Facilities().Tweener;
    Node& Target = Root.AddChild("target");
};

// The steps last 1, 1, 0 and 1 seconds. The start is read at the first play, not in Prepare, so
// the slide begins at 2 and reaches 6 halfway. At 2.5 seconds the last slide is halfway from 10 to
// 30.
TEST_F(Tweening, StepsFollowOneAnotherAndReplayFromTheirFirstStart)
{
    int calls = 0;
    Tween tween = Animator.Prepare({Slide(10), Wait(1), Call([&] { ++calls; }), Slide(30)});
    Target.AnchoredPos.x = 2;
    EXPECT_EQ(XAfter(1), 2);

    tween.PlayForward();
    EXPECT_EQ(XAfter(0.5f), 6);
    EXPECT_EQ(XAfter(2), 20);
    tween.Pause();
    EXPECT_EQ(XAfter(1), 20);

    // Puts the target back at 2 at once, before time moves on.
    tween.Restart();
    EXPECT_EQ(Target.AnchoredPos.x, 2);
    EXPECT_EQ(XAfter(9), 30);
    EXPECT_FALSE(tween.IsPlaying());
    // The tween has already ended, so this must not run the call a third time.
    tween.Complete();
    EXPECT_EQ(calls, 2);
}

// The default ease gives 1 - 0.5 * 0.5 = 0.75 at half time. Going back retraces the same curve:
// 0.25 seconds earlier it stands at 1 - 0.75 * 0.75 = 0.4375, hence 43.75.
TEST_F(Tweening, ATweenTurnsAroundWhereItStands)
{
    Tween tween = Animator.Play({MoveX(Target, 100, 1)});
    EXPECT_EQ(XAfter(0.5f), 75);
    tween.PlayBackward();
    EXPECT_EQ(XAfter(0.25f), 43.75f);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_FALSE(tween.IsPlaying());

    tween.PlayForward();
    // Time stops at the end of the tween. If the extra second were kept, going back by 0.5 would
    // still show 100 instead of 75.
    EXPECT_EQ(XAfter(2), 100);
    tween.PlayBackward();
    EXPECT_EQ(XAfter(0.5f), 75);
}

// The updates add up to 1.25 seconds, so the second round is a quarter done. It begins at the
// first angle again, which gives -25 and not -125.
TEST_F(Tweening, ALoopCarriesItsOvershootAndDroppingATweenStopsIt)
{
    Tween spin = Animator.Play({RotateBy(Target, -100, 1, EEase::Linear)});
    spin.SetLooping(true);
    Animator.Update(0.5f);
    Animator.Update(0.75f);
    EXPECT_EQ(Target.Rotation, -25);

    spin = {};
    Animator.Update(0.5f);
    EXPECT_EQ(Target.Rotation, -25);
}

TEST_F(Tweening, ACallMayDropOrReplaceItsOwnTweenOrThrow)
{
    Tween tween;
    // The call replaces the tween that is running it, so the old Slide(99) must never begin. The
    // new slide starts from 10 and is at 5 after half a second.
    tween = Animator.Play({Slide(10), Call([&] { tween = Animator.Play({Slide(0)}); }), Slide(99)});
    tween.Complete();
    EXPECT_EQ(XAfter(0.5f), 5);

    tween = Animator.Play({Call([&] { tween.Kill(); }), Slide(99)});
    EXPECT_EQ(XAfter(1), 5);

    tween = Animator.Play({Call([] { throw std::runtime_error("broken"); })});
    Animator.Update(1);
    EXPECT_THAT(Output.str(), testing::StartsWith("[Exception] broken"));
}

// At a quarter the listed curves all differ, and InOutBack is even below zero, whereas at half
// time the symmetric ones would meet at 0.5.
TEST(Ease, EveryEaseRunsFromZeroToOneWithItsOwnShape)
{
    const std::pair<EEase, float> atAQuarter[] = {
        {EEase::Linear, 0.25f},      {EEase::OutQuad, 0.4375f},    {EEase::InOutQuad, 0.125f},
        {EEase::OutBack, 0.8174f},   {EEase::InOutBack, -0.0997f}, {EEase::InBounce, 0.0273f},
        {EEase::OutBounce, 0.4727f},
    };
    for (const auto& [ease, expected] : atAQuarter)
    {
        EXPECT_NEAR(Ease(ease, 0), 0, 1e-5);
        EXPECT_NEAR(Ease(ease, 0.25f), expected, 1e-4);
        EXPECT_NEAR(Ease(ease, 1), 1, 1e-5);
    }
}
}
}
