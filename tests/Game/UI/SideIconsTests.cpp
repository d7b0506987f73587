/*
 * Steps a panel of stacked side icons through appearing, moving up, hiding and reuse. Show takes
 * an id and a kind: the id names the icon while it is shown, and the kind decides which factory
 * makes it and which hidden icons may be used again. Tests compare the returned references to see
 * whether an icon was reused, step the animations, and read positions, scales and the tap commands
 * sent.
 */
#include "Game/UI/Icons/UiIconsRightPanel.h"
#include "Game/UI/TestUiRoot.h"

#include <gmock/gmock.h>

namespace Game
{
namespace
{
using Engine::Vec2;

constexpr Vec2 APPEAR_POS{400, -500};
constexpr Vec2 FIRST_PLACE{400, 300};
// One icon and one gap below the first place: 300 - 100 - 20 = 180. A third icon stands at 180 -
// 120 = 60.
constexpr Vec2 SECOND_PLACE{400, 180};

struct OtherIcon : UiIcon
{
};

// Icons 100 high, stacked downwards with gaps of 20.
struct SideIcons : testing::Test, Testing::TestUiRoot
{
    SideIcons()
    {
        Ui.Init(*this);
        Panel.Show(false);
    }

    // Builds three nested nodes so that animations do not disturb each other: the outer one is
    // moved by the stack, the body is scaled and the picture is rotated by a shake. Body and
    // Picture below rely on each being the first child.
    static UiIcon& MakeIcon(Engine::Node& parent)
    {
        UiButton& button = AddButton(parent);
        Engine::Node& node = button.GetNode();
        Engine::Node& body = node.AddChild("Body");
        return node.Add<UiIcon>({.Button = button, .MainRt = node, .Anim = {body, body.AddChild("Picture")}});
    }

    static Engine::Node& Body(const UiIcon& icon) { return *icon.GetNode().Children().at(0); }
    static Engine::Node& Picture(const UiIcon& icon) { return *Body(icon).Children().at(0); }

    // Enough steps for the moves, scalings and shakes in these tests to end.
    void Settle() { Step(60); }

    std::vector<std::string> TappedIds()
    {
        std::vector<std::string> ids;
        for (const IconTapCmd& cmd : Pools.GetSignalRead<IconTapCmd>())
            ids.push_back(cmd.Id);
        return ids;
    }

    // Both ids are default-built and still count as different keys. They are declared before the
    // panel because its initialiser uses them.
    ConfigIconId Gift;
    ConfigIconId Boost;
    Engine::Node& Node = Canvas.AddChild("Icons");
    UiIconsRightPanel& Panel = Node.Add<UiIconsRightPanel>({
        .Base = {{UiCanvasShower::Collect(Node)}},
        .Descs = {{Gift, MakeIcon}, {Boost, MakeIcon}},
        .HolderRt = Node,
        .Animator = {.AppearPos = APPEAR_POS, .StartPos = FIRST_PLACE, .Side = -1, .SpaceBetween = 20, .MoveDur = 0.3f},
    });
};

TEST_F(SideIcons, TheStackClosesTheGapOfAHiddenIcon)
{
    const UiIcon& first = Panel.Show("a", Gift);
    const UiIcon& middle = Panel.Show("b", Gift);
    const UiIcon& last = Panel.Show("c", Boost);
    Settle();
    // An id that is already shown wins over the kind: the same icon comes back at full size,
    // without appearing again.
    EXPECT_EQ(&Panel.Show("a", Boost), &first);
    EXPECT_EQ(Body(first).Scale, Vec2(1));
    EXPECT_EQ(last.MainRt().AnchoredPos, Vec2(400, 60));

    Panel.Hide("b");
    EXPECT_EQ(middle.State(), EIconState::Hiding);
    // The id is released as soon as hiding starts, although the icon is still on screen, and a tap
    // on it sends nothing.
    EXPECT_EQ(Panel.TryGetShown<UiIcon>("b"), nullptr);
    Tap(middle.GetNode());
    EXPECT_TRUE(TappedIds().empty());

    Settle();
    EXPECT_EQ(middle.State(), EIconState::Hidden);
    EXPECT_FALSE(middle.GetNode().IsActiveSelf());
    EXPECT_EQ(first.MainRt().AnchoredPos, FIRST_PLACE);
    // The last icon moves up from 60 to 180 once the gap is closed.
    EXPECT_EQ(last.MainRt().AnchoredPos, SECOND_PLACE);
}

TEST_F(SideIcons, AnIconReusedWhileItDisappearsComesBackWholeUnderItsNewId)
{
    UiIcon& icon = Panel.Show("old", Gift);
    Settle();
    icon.Shake();
    Step(5);
    EXPECT_NEAR(Picture(icon).Rotation, 10, 0.01);
    Panel.Hide("old");
    // Stops part of the way through hiding, with the shake also unfinished, so the reused icon
    // carries a half-done scale and rotation that Show has to clear.
    Step(5);

    EXPECT_EQ(&Panel.Show("new", Gift), &icon);
    EXPECT_EQ(icon.MainRt().AnchoredPos, APPEAR_POS);
    EXPECT_EQ(Body(icon).Scale, Vec2(0));
    Settle();
    EXPECT_EQ(icon.State(), EIconState::Showing);
    EXPECT_EQ(Body(icon).Scale, Vec2(1));
    EXPECT_EQ(Picture(icon).Rotation, 0);

    Tap(icon.GetNode());
    EXPECT_THAT(TappedIds(), testing::ElementsAre("new"));
}

TEST_F(SideIcons, HidingAllIsImmediateAndKeepsEachIconForItsOwnKind)
{
    const UiIcon& gift = Panel.Show("a", Gift);
    const UiIcon& boost = Panel.Show("b", Boost);
    Step(5);

    Panel.HideAllImmediate();
    EXPECT_FALSE(gift.GetNode().IsActiveSelf());
    EXPECT_FALSE(boost.GetNode().IsActiveSelf());

    // The ids are swapped between the kinds on purpose: each kind gets its own icon back, so reuse
    // goes by kind and not by the id last used.
    EXPECT_EQ(&Panel.Show("b", Gift), &gift);
    EXPECT_EQ(&Panel.Show("a", Boost), &boost);
    Settle();
    EXPECT_EQ(gift.MainRt().AnchoredPos, FIRST_PLACE);
}

TEST_F(SideIcons, APressWhileAppearingJumpsToFullSizeAndThenPresses)
{
    const UiIcon& icon = Panel.Show("a", Gift);
    Step(1);

    // Taken from the outer node, which keeps its size while the body is still scaled down to
    // almost nothing.
    const Vec2 pixel = icon.GetNode().WorldBounds().Center();
    Point(EAction::Press, pixel);
    // The press ends the appearing at full size, and only then does the body shrink to its pressed
    // scale of 0.9, so right after the press it is still larger.
    EXPECT_GT(Body(icon).Scale.x, 0.9f);
    Settle();
    EXPECT_EQ(Body(icon).Scale, Vec2(0.9f));

    Point(EAction::Release, pixel);
    Settle();
    EXPECT_EQ(Body(icon).Scale, Vec2(1));
}

TEST_F(SideIcons, AGroupTakesAnIconOnTopAndIsFreedAtOnce)
{
    UiIconsGroupAnimator group({.StartPos = FIRST_PLACE, .Side = -1, .SpaceBetween = 20, .MoveDur = 0.3f});
    UiIcon& older = MakeIcon(Node);
    UiIcon& newer = MakeIcon(Node);
    group.ShowIcon(older);
    group.ShowIcon(newer, true);
    // Showing a shown icon again does not move it, even when the top is asked for: the newer one
    // keeps the first place.
    group.ShowIcon(older, true);
    Settle();
    EXPECT_TRUE(group.IsShown(older));
    EXPECT_EQ(newer.MainRt().AnchoredPos, FIRST_PLACE);
    EXPECT_EQ(older.MainRt().AnchoredPos, SECOND_PLACE);

    group.Free();
    EXPECT_FALSE(group.IsShown(older));
    // No step runs after Free, so hiding here does not wait for an animation.
    EXPECT_EQ(newer.State(), EIconState::Hidden);
}

TEST_F(SideIcons, AnUnknownKindAndAWrongClassAreErrors)
{
    const ConfigIconId unknown;
    EXPECT_THROW(Panel.Show("a", unknown), std::out_of_range);

    Panel.Show("a", Gift);
    // A shown icon of another class throws, whereas an id that is not shown gives null.
    EXPECT_THROW(Panel.TryGetShown<OtherIcon>("a"), std::bad_cast);
}
}
}
