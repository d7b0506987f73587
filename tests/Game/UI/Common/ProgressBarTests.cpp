/*
 * Sets progress on the two bars and reads the size of the part that grows. The plain bar turns
 * progress into a width between its offsets and animates a large rise, while other changes apply
 * at once. The timed bar grows in height at an even pace up to full.
 */
#include "Game/UI/Common/ProgressBar/UiProgressBar.h"
#include "Game/UI/Common/ProgressBar/UiProgressBarTimed.h"
#include "Game/UI/Common/WidgetTest.h"

namespace Game
{
namespace
{
// The filler is 20 wide when empty and 120 when full.
struct ProgressBarTest : WidgetTest
{
    Engine::Node& Card = AddBox({150, 40});
    // The track is 150 - 10 - 10 = 130 wide. The filler goes from OffsetLeft, 20, to 130 - 10 =
    // 120, so its width is 20 + 100 * progress. It starts at 77, a width that no test expects.
    Engine::Node& Track = Card.AddChild("Track", Engine::Placement::Fill({.Left = 10, .Right = 10}));
    Engine::Node& Filler = Track.AddChild("Filler", Engine::Placement::At(Engine::Anchor::LEFT, {}, {77, 30}));
    UiProgressBar& Bar = Track.Add<UiProgressBar>({.OffsetLeft = 20, .OffsetRight = 10, .FillerRT = Filler});
};

TEST_F(ProgressBarTest, AnimatesOnlyALargeRise)
{
    struct Case
    {
        float From, To, Duration, Width;
    };
    // The duration in seconds equals the rise after clamping: 0.5 to 1.7 counts as 0.5 to 1 and
    // takes 0.5 s. A rise of 0.05 and the falls take no time.
    for (const auto [from, to, duration, width] :
         {Case{0.45f, 0.5f, 0, 70}, {0.6f, 0.2f, 0, 40}, {0.2f, 1, 0.8f, 120}, {0.5f, 1.7f, 0.5f, 120}, {1, -3, 0, 20}})
    {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        Bar.SetWithoutAnim(from);
        Bar.SetWithAnim(to);
        EXPECT_FLOAT_EQ(Bar.AnimDuration(), duration);
        // Right after the call an animated filler still has its old width, for instance 20 + 100 *
        // 0.2 = 40.
        EXPECT_FLOAT_EQ(Filler.SizeDelta.x, duration > 0 ? 20 + 100 * from : width);

        Pass(1);
        EXPECT_EQ(Bar.AnimDuration(), 0);
        EXPECT_EQ(Filler.SizeDelta, Engine::Vec2(width, 30));
    }
}

TEST_F(ProgressBarTest, TheFirstFillStartsFromNothingAndSettingAtOnceStopsIt)
{
    Bar.SetWithAnim(1);
    // Never set before, the filler starts at 0, below even the 20 of an empty bar.
    EXPECT_EQ(Filler.SizeDelta.x, 0);
    Pass(0.25f);
    Bar.SetWithoutAnim(0.25f);
    // Long enough for the stopped fill to have ended, so 20 + 25 = 45 shows that it did not go on.
    Pass(2);
    EXPECT_EQ(Filler.SizeDelta.x, 45);
}

TEST_F(ProgressBarTest, AStretchedBarFillsTheWidthThatItHasNow)
{
    Bar.SetWithoutAnim(1);
    Card.SizeDelta.x = 350;
    Bar.SetWithoutAnim(1);
    // The track is now 330 wide and less OffsetRight gives 320, although the progress itself did
    // not change.
    EXPECT_EQ(Filler.SizeDelta.x, 320);
}

TEST_F(ProgressBarTest, TheTimedBarFillsEvenlyFromWhereItStands)
{
    Engine::Node& node = AddBox({30, 0});
    UiProgressBarTimed& timed = node.Add<UiProgressBarTimed>({.MaxHeight = 200});
    timed.Set(0.5f);
    timed.PlayFillingAnim(2);
    Pass(1);
    // Halfway from 0.5 to 1 is 0.75, and 0.75 * 200 = 150.
    EXPECT_EQ(node.SizeDelta, Engine::Vec2(30, 150));

    // Stops the running fill, and values above 1 are kept as they are.
    timed.Set(1.5f);
    Pass(2);
    EXPECT_EQ(timed.GetProgress(), 1.5f);

    // A duration of zero goes to full at once, here even downwards from 1.5.
    timed.PlayFillingAnim(0);
    EXPECT_EQ(timed.GetProgress(), 1);
}
}
}
