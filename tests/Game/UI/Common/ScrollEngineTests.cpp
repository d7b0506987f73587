/*
 * Feeds the scroll engine by hand, frame by frame, without a scene. The List helper owns the clock
 * and the current position, and gives the engine back its own last answer on every step. A test
 * starts with the finger already down, drags with DragTo, lets go with Step or Settle, and checks
 * where the list rests. Settle also records the states passed through, the number of frames and
 * the highest position, for the tests that care about the way there.
 */
#include "Game/UI/Common/Scroll/ScrollEngine.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace Game
{
namespace
{
using EState = ScrollEngine::EState;
using Engine::Vec2;

constexpr float FRAME = 1.0f / 60;

// A vertical list with a range of 1000, and a finger that touches it at 0.
struct List
{
    // Time has to be declared before Motion, which is built with it.
    explicit List(float start, ScrollEngine::Config config = {}) : Motion(Vertical(config), Time), Pos(0, start)
    {
        Motion.UpdateBounds({{}, {0, 1000}});
        Motion.StartDrag({}, Pos);
    }

    static ScrollEngine::Config Vertical(ScrollEngine::Config config)
    {
        config.Direction = ScrollEngine::EScrollDirection::Vertical;
        return config;
    }

    float Step(float delta = FRAME, std::optional<float> finger = {})
    {
        Time.Advance(delta);
        // An absent finger means released; the 0 then passed is just a filler. A present one is
        // given on both axes, so a test can tell whether the sideways part is ignored.
        Pos = Motion.UpdateAndGetContentPos(finger.has_value(), Vec2(finger.value_or(0)), Pos);
        return Pos.y;
    }

    float DragTo(float finger) { return Step(FRAME, finger); }

    // Lets go, and notes what happens until the list rests.
    float Settle()
    {
        // The limit on frames makes a list that never rests fail a check instead of hanging the
        // test.
        for (Frames = 0; Motion.StateY() != EState::Idle && Frames < 1000; ++Frames)
        {
            Highest = std::max(Highest, Step());
            if (States.empty() || States.back() != Motion.StateY())
                States.push_back(Motion.StateY());
        }
        return Pos.y;
    }

    Engine::Time Time;
    ScrollEngine Motion;
    Vec2 Pos;
    std::vector<EState> States;
    float Highest = 0;
    int Frames = 0;
};

TEST(ScrollEngine, ADragMovesTheContentAsConfiguredAndOnlyAlongItsAxis)
{
    struct Case
    {
        ScrollEngine::Config Config;
        float Finger, Pos;
    };
    // Past an end the content lags behind the finger: 50 too far shows as 40, 200 as 100, and 8500
    // still as 100. With SpringDeltaMax at 0 it stops at the end.
    const Case cases[] = {
        {{}, 40, 540},
        {{.IsInversed = true, .DragSensitivity = 2}, 40, 420},
        {{.IsRelative = true}, 40, 420},
        {{}, 550, 1040},
        {{}, 700, 1100},
        {{}, -9000, -100},
        {{.SpringDeltaMax = 0}, 700, 1000},
    };
    for (const Case& c : cases)
    {
        List list(500, c.Config);
        list.DragTo(c.Finger);
        // A finger at rest must not add to the stretch or, unless the drag is relative, move the
        // list again.
        list.DragTo(c.Finger);
        EXPECT_EQ(list.Pos, Vec2(0, c.Pos)) << "case " << &c - cases;
    }
}

TEST(ScrollEngine, AStretchedListSpringsBack)
{
    List list(0);
    list.DragTo(-200);
    EXPECT_EQ(list.Settle(), 0);
    EXPECT_EQ(list.States, (std::vector{EState::InertAfterDragInSpringArea, EState::Idle}));
    EXPECT_NEAR(list.Frames, 19, 1);
}

TEST(ScrollEngine, AReleasedListGoesOnAtTheFingersSpeed)
{
    List list(100);
    list.DragTo(10);
    // In the frame of letting go the list stays. The next one continues at the finger's 10 per
    // frame, giving about 120.
    EXPECT_EQ(list.Step(), 110);
    EXPECT_NEAR(list.Step(), 120, 0.01f);
    EXPECT_NEAR(list.Settle(), 110 + 91.66f, 0.01f);

    List halved(100, {.InertiaAfterDragDistanceK = 0.5f});
    halved.DragTo(10);
    // The factor of 0.5 halves the coasting distance of 91.66.
    EXPECT_NEAR(halved.Settle(), 110 + 45.83f, 0.01f);
}

TEST(ScrollEngine, ACoastEndsOnTheSnapGridWithHalvesToTheEvenStep)
{
    List list(100, {.SnapSize = {0, 150}});
    list.DragTo(10);
    // The free coast would end near 201.66, and the closest multiple of 150 is 150.
    EXPECT_EQ(list.Settle(), 150);

    const ScrollEngine::MinMax range{-50, 320};
    // The grid starts at the lower end: -50, 50, 150, 250. The value 0 is half a step along and
    // goes to step 0, 100 is one and a half and goes to step 2, or 150. The value 310 rounds to
    // 350 and is clamped to 320.
    EXPECT_EQ(range.SnappedClamp(0, 100), -50);
    EXPECT_EQ(range.SnappedClamp(100, 100), 150);
    EXPECT_EQ(range.SnappedClamp(310, 100), 320);
}

TEST(ScrollEngine, AFlingPastTheEndOvershootsByAtMostAStepAndReturns)
{
    List list(900, {.SnapSize = {0, 300}});
    list.DragTo(40);
    EXPECT_EQ(list.Settle(), 1000);
    EXPECT_EQ(list.States, (std::vector{EState::InertAfterDrag, EState::InertSpringSlowdown, EState::InertSpringBack,
                                        EState::Idle}));
    EXPECT_GT(list.Highest, 1020);
    // The list was let go at 940 with a speed of 40 per frame, so it may pass the end by one such
    // step at most.
    EXPECT_LE(list.Highest, 1040);
}

TEST(ScrollEngine, AFlingAimedJustPastTheEndRestsAtTheEnd)
{
    // Chosen so that the coast aims at 1000.05, a hair past the end. The list must rest at exactly
    // 1000 and not keep the 0.05.
    List list(1000.05f - 91.66f - 10);
    list.DragTo(10);
    EXPECT_EQ(list.Settle(), 1000);
}

TEST(ScrollEngine, AStallDoesNotThrowAFlingOutOfSight)
{
    List list(500);
    list.DragTo(400);
    list.Step();
    // A frame of 0.3 s is as long as 18 normal ones, and at 400 each the list would be thousands
    // past the end. It is held to 200.
    EXPECT_EQ(list.Step(0.3f), 1200);
    EXPECT_EQ(list.Settle(), 1000);
}

TEST(ScrollEngine, AReleaseInAFrameWithoutTimeGivesNoInertia)
{
    for (const float lastStep : {0, 10})
    {
        List list(100);
        list.DragTo(lastStep);
        // With no time passed there is no speed to work out, so the list must stay where the
        // finger left it.
        list.Step(0);
        EXPECT_EQ(list.Settle(), 100 + lastStep);
    }
}

TEST(ScrollEngine, AManualScrollTakesASecondAndStopsAtTheEnd)
{
    List list(0, {.IsPosNegative = true});
    list.Motion.StartManualScrollToPos(list.Pos, {0, 5000});
    // The target is given as a positive distance even where positions are negative, and 5000 is
    // cut to the range of 1000.
    EXPECT_EQ(list.Settle(), -1000);
    EXPECT_NEAR(list.Frames, 60, 1);
}

TEST(ScrollEngine, ARangeThatIsInsideOutFails)
{
    List list(0);
    list.Motion.UpdateBounds({{}, {0, -1}});
    // The bad range is accepted when given and reported at its first use.
    EXPECT_THROW(list.Motion.SetPos({}), std::invalid_argument);
}
}
}
