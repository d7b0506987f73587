/*
 * Runs the small interface animations on simulated time and compares the node or the draw list at
 * chosen moments. Pass moves time on by a number of seconds, Step by a number of frames of a given
 * length. The moments are picked so that a wrong restart, a lost resting value or a sweep too many
 * would give another number.
 */
#include "Game/UI/Common/Animations/UiFlareAnim.h"
#include "Game/UI/Common/Animations/UiHint.h"
#include "Game/UI/Common/Animations/UiPulseAnim.h"
#include "Game/UI/Common/Animations/UiShakeAnim.h"
#include "Game/UI/Common/Indicator/UiIndicator.h"
#include "Game/UI/Common/WidgetTest.h"
#include "engine/canvas/Material.h"
#include "engine/scene/DrawCommand.h"

namespace Game
{
namespace
{
struct AnimationTest : WidgetTest
{
    Engine::Node& Node = AddBox({100, 100});
};

TEST_F(AnimationTest, TheIndicatorShowsOnlyWhileWantedInAShownView)
{
    UiIndicator& indicator = Node.Add<UiIndicator>();
    // Wanting the indicator and showing its view are separate conditions, and the node is active
    // while both hold, whichever came first.
    indicator.Set(true);
    EXPECT_FALSE(Node.IsActiveSelf());
    indicator.OnShow();
    EXPECT_TRUE(Node.IsActiveSelf());
    indicator.OnHide();
    EXPECT_FALSE(Node.IsActiveSelf());
    indicator.OnShow();
    EXPECT_TRUE(Node.IsActiveSelf());
    indicator.Set(false);
    EXPECT_FALSE(Node.IsActiveSelf());
}

TEST_F(AnimationTest, TheIndicatorBouncesFromItsRestingHeightHoweverItWasInterrupted)
{
    Node.AnchoredPos.y = 7;
    UiIndicator& indicator = Node.Add<UiIndicator>();
    indicator.OnShow();
    indicator.Set(true);
    Step(2, 0.1f);
    // A repeated Set(true) in mid-bounce must not take the current height for the resting one:
    // after 0.4 s in total the node is 50 above its rest, 7 + 50 = 57.
    indicator.Set(true);
    Step(2, 0.1f);
    EXPECT_NEAR(Node.AnchoredPos.y, 57, 0.01f);

    indicator.Set(false);
    indicator.Set(true);
    EXPECT_EQ(Node.AnchoredPos.y, 7);
    // The bounce is over and the node rests again; half a second later the next one is under way.
    Pass(1.875f);
    EXPECT_EQ(Node.AnchoredPos.y, 7);
    Pass(0.5f);
    EXPECT_NE(Node.AnchoredPos.y, 7);
}

TEST_F(AnimationTest, ThePulseRepeatsAtItsFirstIntervalAndStopsAtItsRestingScale)
{
    Node.Scale = {2, 2};
    UiPulseAnim pulse({.Duration = 0.5f, .ScaleDelta = 1, .Rt = Node});
    pulse.Stop();
    pulse.BeginLoop(1);
    // Ignored, because the loop already runs. The peaks seen below are a full second apart, as the
    // first call asked.
    pulse.BeginLoop(0.25f);
    Pass(1 - FRAME);
    EXPECT_EQ(Node.Scale.x, 2);
    Pass(0.25f);
    // Halfway through the 0.5 s pulse the whole ScaleDelta is added: 2 + 1 = 3.
    EXPECT_EQ(Node.Scale, Engine::Vec2(3));
    Pass(1);
    EXPECT_EQ(Node.Scale.x, 3);

    // Called at the peak, so the node has to return to its resting scale at once.
    pulse.Stop();
    EXPECT_EQ(Node.Scale.x, 2);
    Pass(1);
    EXPECT_EQ(Node.Scale.x, 2);

    pulse.PlayOnce();
    Pass(0.25f);
    EXPECT_EQ(Node.Scale.x, 3);
}

TEST_F(AnimationTest, TheShakeSwingsBothWaysAndEndsUpright)
{
    UiShakeAnim shake({Node});
    shake.Begin(1);
    Pass(1 - FRAME);
    // A whole swing takes 1/3 s. A quarter of it, 1/12 s, reaches the first extreme, and from then
    // on half swings of 1/6 s lead from one extreme to the other.
    Step(1, 1.0f / 12);
    for (const float angle : {10, -10, 10, -10})
    {
        EXPECT_NEAR(Node.Rotation, angle, 0.01f);
        Step(1, 1.0f / 6);
    }
    shake.Stop();
    EXPECT_EQ(Node.Rotation, 0);
}

TEST_F(AnimationTest, TheHintFadesInStaysAndGoes)
{
    Engine::Text& text = Node.Add<Engine::Text>();
    UiHint& hint = Node.Add<UiHint>({.Duration = 1, .Text = text});
    hint.Init();
    EXPECT_FALSE(Node.IsActiveSelf());

    hint.Launch("first");
    Pass(1);
    hint.Launch("second");
    EXPECT_EQ(text.GetColor().A, 0);
    EXPECT_EQ(text.GetText(), "second");
    // This is 2.375 s after "first". A hint is gone 1.875 s after its launch, as seen below, so
    // still being visible proves that "second" restarted the clock.
    Pass(1.375f);
    EXPECT_EQ(text.GetColor().A, 1);
    EXPECT_TRUE(Node.IsActiveSelf());
    Pass(0.5f);
    EXPECT_FALSE(Node.IsActiveSelf());

    hint.Launch("third");
    Pass(0.5f);
    hint.Hide();
    EXPECT_FALSE(Node.IsActiveSelf());
}

struct FlareTest : AnimationTest
{
    // Reads the position from the last draw command, not from the widget, so the test sees what
    // really reaches drawing.
    std::optional<float> DrawnPosition()
    {
        Engine::DrawList commands;
        Runtime.GetScene().Draw(commands);
        return commands.at(commands.size() - 1).FlarePosition;
    }

    Engine::Image& Image = Node.Add<Engine::Image>(Engine::Sprite::Solid());
    UiFlareAnim& Flare = Node.Add<UiFlareAnim>({.IsCopyMaterial = true});
};

TEST_F(FlareTest, SweepsOnceInEitherDirectionOnAMaterialOfItsOwn)
{
    const auto shared = std::make_shared<Engine::Material>();
    Image.SetMaterial(shared);
    Flare.LaunchOnce(1);
    Pass(0.25f);
    // A launch during a sweep is ignored. The sweep runs from -0.5 to 1.5 in one second, so after
    // two quarters it stands at 0.5; a restart over 9 s would barely have left the beginning.
    Flare.LaunchOnce(9);
    Pass(0.25f);
    EXPECT_EQ(DrawnPosition(), 0.5f);
    Pass(2);
    EXPECT_EQ(DrawnPosition(), 1.5f);
    // The sweep was drawn, yet the shared material has no position: the flare wrote to its own
    // copy.
    EXPECT_FALSE(shared->GetFloat(Engine::Material::FLARE_POSITION));

    Flare.IsRightToLeft = true;
    Flare.LaunchOnce(1);
    Pass(0.25f);
    // Backwards from 1.5, a quarter of the way gives 1.
    EXPECT_EQ(DrawnPosition(), 1);
    Flare.ForceReset();
    Pass(0.25f);
    EXPECT_EQ(DrawnPosition(), 1.5f);
}

TEST_F(FlareTest, StoppingFinishesASweepUnderWayAndStartsNoOther)
{
    Flare.LaunchInfinite(1, 2);
    // A round is 1 s of sweep and 2 s of pause, so 3.25 s is a quarter into the second sweep: -0.5
    // + 0.5 = 0.
    Pass(3.25f);
    EXPECT_EQ(DrawnPosition(), 0);
    Flare.StopInfinite();
    // Had the loop gone on, this would be the middle of a third sweep at 0.5. The resting 1.5
    // shows that the second one finished and no other began.
    Pass(3.25f);
    EXPECT_EQ(DrawnPosition(), 1.5f);

    Flare.LaunchInfinite(1, 2);
    Pass(2);
    // This stop falls into the pause, where there is no sweep to finish and the next one must not
    // start.
    Flare.StopInfinite();
    Pass(1.5f);
    EXPECT_EQ(DrawnPosition(), 1.5f);
}
}
}
