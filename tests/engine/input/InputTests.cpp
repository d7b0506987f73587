/*
 * Drives pointer and key events through a test runtime and checks which node they reach and
 * whether they end as a click. Buttons note their name in Clicks and the List notes its drags, so
 * a test compares the order of what happened. Hits depend on sibling order, masks, rotation and
 * screen size; a press becomes a click only if nothing interrupts it before the release.
 */
#include "engine/input/Input.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using testing::ElementsAre;
using EAction = Input::EPointerAction;

constexpr Vec2 MIDDLE{270, 480};

// Notes the drags that it is handed.
struct List final : Component, IDragHandler
{
    using Component::Component;

    void OnBeginDrag(const PointerEvent&) override { Notes.emplace_back("begin"); }
    void OnEndDrag(const PointerEvent&) override { Notes.emplace_back("end"); }

    std::vector<std::string> Notes;
};

struct Pointer : testing::Test, Testing::TestRuntime
{
    // 100 pixels each way, in the middle of the screen.
    Button& AddButton(Node& parent, const std::string& name)
    {
        Node& node = parent.AddChild(name, Placement::Centered({200, 200}));
        auto& button = node.Add<Button>(node.Add<Image>());
        button.SetOnClick([this, name] { Clicks.push_back(name); });
        return button;
    }

    Input& Device = Facilities().Input;
    std::vector<std::string> Clicks;
};

TEST_F(Pointer, TheTopmostTargetThatCanBeReachedWins)
{
    Button& under = AddButton(Canvas, "under");
    Node& layer = Canvas.AddChild("layer");
    auto& canvas = layer.Add<Engine::Canvas>();
    auto& raycaster = layer.Add<Raycaster>();
    Button& over = AddButton(layer, "over");
    // The decoration is the last sibling and has no button, yet the first tap still has to reach
    // "over".
    Canvas.AddChild("decoration").Add<Image>(Sprite::Solid());
    Tap(MIDDLE);

    // Five taps give four clicks: a button that is not interactable still catches its tap, so
    // "under" gets nothing here. Only a disabled canvas or raycaster lets taps through to it.
    over.SetInteractable(false);
    Tap(MIDDLE);
    over.SetInteractable(true);
    for (Component* gate : std::initializer_list<Component*>{&canvas, &raycaster})
    {
        gate->SetEnabled(false);
        Tap(MIDDLE);
        gate->SetEnabled(true);
    }
    under.GetNode().SetAsLastSibling();
    Tap(MIDDLE);
    EXPECT_THAT(Clicks, ElementsAre("over", "under", "under", "under"));
}

TEST_F(Pointer, HitsFollowMasksRotationAndTheSizeOfTheScreen)
{
    Node& mask = Canvas.AddChild("mask", Placement::Centered({100, 1000}));
    mask.Add<RectMask>();
    Node& button = AddButton(mask, "button").GetNode();
    const Scene& scene = Runtime.GetScene();
    // Two canvas units make one pixel at this size. The mask, 100 units wide, reaches 25 pixels to
    // each side, so 20 hits and 30 misses; the button reaches 50 pixels up, so 60 misses.
    EXPECT_EQ(scene.HitTest(MIDDLE + Vec2{20, 0}), &button);
    EXPECT_EQ(scene.HitTest(MIDDLE + Vec2{30, 0}), nullptr);
    EXPECT_EQ(scene.HitTest(MIDDLE + Vec2{0, 60}), nullptr);

    button.Rotation = 45;
    // Turned by 45 degrees, the button's corner reaches about 71 pixels up, so 60 now hits.
    EXPECT_EQ(scene.HitTest(MIDDLE + Vec2{0, 60}), &button);

    Display.Pixels *= 2;
    Step();
    // With twice the pixels the centre moves to twice MIDDLE and a unit is one pixel, so the mask
    // reaches 50 to the side and 40 is inside.
    EXPECT_EQ(scene.HitTest(MIDDLE), nullptr);
    EXPECT_EQ(scene.HitTest(MIDDLE * 2.0f + Vec2{40, 0}), &button);
}

TEST_F(Pointer, ADragThatStartsOnAButtonGoesToTheListAndIsNoClick)
{
    Node& listNode = Canvas.AddChild("list");
    auto& list = listNode.Add<List>();
    Button& button = AddButton(listNode, "button");

    Point(EAction::Press, MIDDLE);
    EXPECT_NE(button.GetImage().GetColor(), Color{});
    Point(EAction::Move, MIDDLE + Vec2{0, 30});
    // The drag takes the press away from the button, which gets its normal colour back. Returning
    // to the button before the release does not make it a click again.
    EXPECT_EQ(button.GetImage().GetColor(), Color{});
    Point(EAction::Release, MIDDLE);
    EXPECT_THAT(list.Notes, ElementsAre("begin", "end"));
    EXPECT_TRUE(Clicks.empty());

    Point(EAction::Press, MIDDLE);
    // A shift of 3 pixels each way is too short to begin a drag, so this stays a click.
    Point(EAction::Release, MIDDLE + Vec2{3, 3});
    EXPECT_THAT(Clicks, ElementsAre("button"));
}

TEST_F(Pointer, APressIsNoClickWhenItEndsElsewhereInTheBackgroundOrWithItsButton)
{
    Button& button = AddButton(Canvas, "button");
    Point(EAction::Press, MIDDLE);
    Point(EAction::Release, {10, 10});

    Point(EAction::Press, MIDDLE);
    Runtime.GoToBackground();
    Runtime.ReturnToForeground();
    // Going to the background drops the held pointer, so the release that follows has no press to
    // complete.
    EXPECT_FALSE(Device.IsPointerHeld());
    Point(EAction::Release, MIDDLE);

    Point(EAction::Press, MIDDLE);
    button.GetNode().Destroy();
    Step();
    Point(EAction::Release, MIDDLE);
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(Pointer, TapsWithinOneFrameCountOneByOneEachAtItsOwnPlace)
{
    AddButton(Canvas, "button");
    for (const Vec2 place : {Vec2{10, 10}, MIDDLE})
    {
        Device.QueuePointer(EAction::Press, place);
        Device.QueuePointer(EAction::Release, place);
    }
    Device.QueueKey(EKey::M);

    Step();
    // One tap is handled per frame, so two quick taps are not merged. The first lies beside the
    // button; the key, queued last, still arrives in this first frame and is gone in the next.
    EXPECT_TRUE(Device.WasPointerPressed() && !Device.IsPointerOverUi() && Device.WasKeyPressed(EKey::M));
    Step();
    EXPECT_TRUE(Device.WasPointerPressed() && Device.IsPointerOverUi() && !Device.WasKeyPressed(EKey::M));
    Step();
    EXPECT_FALSE(Device.WasPointerPressed());
    EXPECT_THAT(Clicks, ElementsAre("button"));
}
}
}
