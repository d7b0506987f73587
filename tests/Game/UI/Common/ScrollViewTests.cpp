/*
 * Plays gestures and size changes on a scroll view inside a simulated canvas, together with the
 * parts that follow it: a bar, page buttons and page dots. Pointer positions are in pixels while
 * contents move in units, hence the doubled numbers. Peripherals are created first and passed to
 * AddView, and the view tells them when its content moves. Coasting and stretching give the same
 * numbers as in the tests of the engine beneath.
 */
#include "Game/UI/Common/Buttons/UiButton.h"
#include "Game/UI/Common/Scroll/UiScrollSnapButton.h"
#include "Game/UI/Common/Scroll/UiScrollSnapProgress.h"
#include "Game/UI/Common/Scroll/UiScrollViewBar.h"
#include "Game/UI/Common/WidgetTest.h"

namespace Game
{
namespace
{
using EDirection = ScrollEngine::EScrollDirection;
using Engine::Node;
using Engine::Placement;
using Engine::Vec2;

// Counts how often the view reports a move.
struct MoveCounter : UiScrollViewPeripheral
{
    explicit MoveCounter(Node& node) : UiScrollViewPeripheral(node) {}
    void OnContentPosChanged() override { ++Count; }

    int Count = 0;
};

// A viewport of 400 by 400 over content of 1600 by 1600. A pixel is two units.
struct ScrollViewTest : WidgetTest
{
    // Takes IsDragDisabled and Config as they stand at the call, so a test changes them
    // beforehand.
    UiScrollView& AddView(std::vector<UiScrollViewPeripheral*> peripherals = {})
    {
        UiScrollView& view =
            Viewport.Add<UiScrollView>({IsDragDisabled, Config, Viewport, List, std::move(peripherals)});
        view.Init(ScreenHelper(), true);
        return view;
    }

    // Presses the middle and moves sideways until the press becomes a drag.
    void Grip()
    {
        Point(EAction::Press, Viewport.WorldPosition());
        // The move is purely sideways, so a vertical list is gripped without having moved.
        Point(EAction::Move, Finger(0));
    }

    Vec2 Finger(float pixelsUp) const { return Viewport.WorldPosition() + Vec2{20, pixelsUp}; }

    bool IsDragDisabled = false;
    ScrollEngine::Config Config{.Direction = EDirection::Vertical};
    Node& Viewport = AddBox({400, 400});
    // With a viewport of 400 the content can scroll by 1600 - 400 = 1200.
    Node& List = Viewport.AddChild("List", Placement::At(Engine::Anchor::TOP_LEFT, {}, {1600, 1600}));
};

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndCoastsWithoutPressingIt)
{
    UiScrollView& view = AddView();
    int clicks = 0;
    List.Add<UiButton>({List.Add<Engine::Image>()}).UpdateOnClick([&] { ++clicks; });

    Grip();
    Point(EAction::Move, Finger(45));
    // The last move is 5 pixels, or 10 units in a frame. That speed coasts for 91.66, so the list
    // ends at 100 + 91.66.
    Point(EAction::Move, Finger(50));
    EXPECT_EQ(view.ContentPos(), Vec2(0, 100));
    Point(EAction::Release, Finger(50));
    Pass(2);
    EXPECT_NEAR(view.ContentPos().y, 191.66f, 0.01f);
    EXPECT_EQ(clicks, 0);

    // A plain tap on the same button does click, so the count of 0 above is due to the drag.
    Tap(Viewport);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AViewWithDragDisabledIgnoresTheFinger)
{
    IsDragDisabled = true;
    UiScrollView& view = AddView();
    // Gives the press something to hit, so that the list stays put because of the flag and not
    // because nothing was touched.
    List.Add<Engine::Image>().SetHitTarget(true);
    Grip();
    Point(EAction::Move, Finger(50));
    EXPECT_EQ(view.ContentPos(), Vec2());
}

TEST_F(ScrollViewTest, AWholeGestureInOneFrameDoesNotTieTheListToTheNextPress)
{
    UiScrollView& view = AddView();
    Engine::Input& input = Facilities().Input;
    input.QueuePointer(EAction::Press, Finger(0));
    input.QueuePointer(EAction::Move, Finger(30));
    input.QueuePointer(EAction::Release, Finger(60));
    // Another press in the same frame, far from the first. If the view still held on to the
    // finished drag, the list would jump towards it.
    input.QueuePointer(EAction::Press, Finger(400));
    Pass(2);
    EXPECT_EQ(view.ContentPos(), Vec2());
    EXPECT_EQ(view.StateY(), ScrollEngine::EState::Idle);
}

TEST_F(ScrollViewTest, AViewHiddenInMidDragComesBackAtRestAndIgnoresThePressThatShowedIt)
{
    UiScrollView& view = AddView();
    Grip();
    Point(EAction::Move, Finger(-100));
    // The finger is 100 pixels, or 200 units, below the start, which shows as a stretch of 100.
    ASSERT_EQ(view.ContentPos().y, -100);
    view.SetEnabled(false);
    Point(EAction::Release, Finger(-100));

    // This press happens while the view is off, so the move after it belongs to no drag of the
    // view.
    Point(EAction::Press, Finger(400));
    view.SetEnabled(true);
    Point(EAction::Move, Finger(300));
    EXPECT_EQ(view.ContentPos(), Vec2());
}

TEST_F(ScrollViewTest, TheRangeFollowsTheContentAndAResizedViewport)
{
    UiScrollView& view = AddView();
    view.SetPos({0, 9000});
    EXPECT_EQ(view.ContentPos().y, 1200);

    Viewport.SizeDelta.y = 600;
    // A new viewport size is noticed by the next frame, without UpdateSizes: 1600 - 600 = 1000.
    Step();
    EXPECT_EQ(view.ContentPos().y, 1000);

    List.SizeDelta = {100, 100};
    view.UpdateSizes();
    // Content smaller than the viewport gives an empty range at zero, not a negative one.
    EXPECT_EQ(view.ContentPosBounds(), Engine::Rect{});
    EXPECT_EQ(view.ContentPos(), Vec2());
}

TEST_F(ScrollViewTest, ADragOutlivesAChangeOfTheContentAndStillEndsWithinItsRange)
{
    UiScrollView& view = AddView();
    Grip();
    Point(EAction::Move, Finger(200));
    // Shifts the held list from 400 to 300, and the 50 pixels that follow bring it back to 400.
    // Without the shift it would be at 500.
    view.UpdateSizes({0, -100});
    Point(EAction::Move, Finger(250));
    EXPECT_EQ(view.ContentPos().y, 400);

    // The list now ends 200 before the place where the finger holds it, so the band is stretched by half of that.
    List.SizeDelta.y = 600;
    view.UpdateSizes();
    Step();
    EXPECT_EQ(view.ContentPos().y, 300);
    Point(EAction::Release, Finger(250));
    Pass(1);
    EXPECT_EQ(view.ContentPos().y, 200);
}

TEST_F(ScrollViewTest, PeripheralsHearOnlyOfRealMoves)
{
    MoveCounter& counter = Viewport.Add<MoveCounter>();
    UiScrollView& view = AddView({&counter});
    view.SetPos({0, 10});
    view.SetPos({0, 10});
    Pass(1);
    // The one report comes from the first SetPos. Creating the view, setting the same place again
    // and a second at rest add none.
    EXPECT_EQ(counter.Count, 1);
}

TEST_F(ScrollViewTest, TheBarShowsWhichPartIsInSight)
{
    Node& bar = AddBox({10, 200});
    Node& pointer = bar.AddChild("Pointer");
    UiScrollView& view = AddView({&bar.Add<UiScrollViewBar>({bar, pointer})});
    // A quarter of the content is in sight, so the pointer takes a quarter of 200. At the start it
    // touches the top, (200 - 50) / 2 = 75 above the middle.
    EXPECT_EQ(pointer.Size().y, 50);
    EXPECT_EQ(pointer.AnchoredPos.y, 75);

    view.SetPos({0, 900});
    // At 900 of 1200 three quarters of the 150 of free travel are used: 75 - 112.5 = -37.5.
    EXPECT_EQ(pointer.AnchoredPos.y, -37.5f);

    List.SizeDelta.y = 100;
    view.UpdateSizes();
    // Content that fits fills the bar instead of making the pointer longer than it.
    EXPECT_EQ(pointer.Size().y, 200);
    EXPECT_EQ(pointer.AnchoredPos.y, 0);
}

TEST_F(ScrollViewTest, PageButtonsTurnPagesAndHideAtTheEndsWhileTheDotsFollow)
{
    const auto addButton = [&](Vec2 side, int stepDelta) {
        Node& node = Canvas.AddChild("Page", Placement::At(side, {}, {100, 100}));
        node.Add<UiButton>({node.Add<Engine::Image>()});
        return &node.Add<UiScrollSnapButton>({stepDelta});
    };
    UiScrollSnapButton* back = addButton(Engine::Anchor::LEFT, -1);
    UiScrollSnapButton* next = addButton(Engine::Anchor::RIGHT, 1);

    // One dot fewer than pages.
    std::vector<Engine::Image*> dots;
    while (dots.size() < 3)
        dots.push_back(&AddBox({}).Add<Engine::Image>());
    auto& progress = Viewport.Add<UiScrollSnapProgress>({Engine::Sprite("."), Engine::Sprite("o"), dots});

    // Draws the state as text: "<" and ">" for the visible buttons, "o" for the dot of the current
    // page and "." for the others.
    const auto look = [&] {
        std::string text = back->GetNode().IsActiveSelf() ? "<" : "";
        for (const Engine::Image* dot : dots)
            text += dot->GetSprite().Path();
        return next->GetNode().IsActiveSelf() ? text + ">" : text;
    };

    Config = {.Direction = EDirection::Horizontal, .IsPosNegative = true, .SnapSize = {400, 0}};
    UiScrollView& view = AddView({back, next, &progress});
    EXPECT_EQ(look(), "o..>");
    // On the fourth page no dot is left to light, and the next button is hidden.
    for (const auto& [button, expected] : {std::pair{next, "<.o.>"}, {next, "<..o>"}, {next, "<..."}, {back, "<..o>"}})
    {
        Tap(button->GetNode());
        // Turning a page takes a second, so the view is at rest before the check.
        Pass(1.25f);
        EXPECT_EQ(look(), expected);
    }
    EXPECT_EQ(view.ContentPos(), Vec2(-800, 0));
}
}
}
