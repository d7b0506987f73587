/*
 * Drives screens, panels, canvas showers and the screen locker on a real UI context and checks
 * what a player would notice: whether a canvas is on, whether a button can be reached and where a
 * panel stands. Views are hung on the canvas first and Ui.Init is called afterwards, because Init
 * registers the views it finds there and switches them off. Slides then move only when the test
 * steps time. The shower and locker tests need no Init and work on their parts directly.
 */
#include "Game/UI/Common/Scroll/UiScrollView.h"
#include "Game/UI/TestUiRoot.h"

#include <gmock/gmock.h>

namespace Game
{
namespace
{
using Engine::Vec2;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// Notes each call, and whether its canvas was on at that moment.
struct NotingScreen : Testing::BlankScreen
{
    using BlankScreen::BlankScreen;

    void InitScreen(ICtxForUi&) override { Note("init"); }
    void OnPreShow() override { Note("show"); }
    void OnPreHide() override { Note("hide"); }
    void Note(const std::string& call)
    {
        // The canvas state is read inside the call, so the order of hook and switch becomes
        // visible: "show off" means the hook ran before the canvas went on.
        Calls.push_back(call + (GetNode().Find<Engine::Canvas>()->IsEnabled() ? " on" : " off"));
    }

    std::vector<std::string> Calls;
};

struct BlankPanel : UiPanelBase
{
    using UiPanelBase::UiPanelBase;

    void InitPanel(ICtxForUi&) override {}
    void OnPreShow() override {}
    void OnPreHide() override {}
};

struct UiRoot : testing::Test, Testing::TestUiRoot
{
};

TEST_F(UiRoot, AnInactiveScreenIsActivatedHiddenAndToldBeforeEachSwitch)
{
    auto& screen = AddScreen<NotingScreen>();
    const Engine::Node& button = AddButton(screen.GetNode()).GetNode();
    // An inactive node must not hide the screen from Init, which has to find it, activate it and
    // switch its canvas off instead.
    screen.GetNode().SetActive(false);

    Ui.Init(*this);
    EXPECT_EQ(&Ui.GetScreen<NotingScreen>(), &screen);
    EXPECT_TRUE(screen.GetNode().IsActiveSelf());
    EXPECT_FALSE(IsReachable(button));

    screen.Show();
    EXPECT_TRUE(screen.IsShown());
    EXPECT_TRUE(IsReachable(button));

    screen.Hide();
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(IsReachable(button));
    EXPECT_THAT(screen.Calls, ElementsAre("init off", "show off", "hide on"));
}

TEST_F(UiRoot, ViewsAreFoundByTheirExactClassOnly)
{
    AddScreen<NotingScreen>();
    Ui.Init(*this);

    // The registered screen derives from BlankScreen, yet asking for the base class fails: the
    // lookup does not search by inheritance.
    EXPECT_THROW(Ui.GetScreen<Testing::BlankScreen>(), std::out_of_range);
    EXPECT_THROW(Ui.GetPanel<BlankPanel>(), std::out_of_range);
}

TEST_F(UiRoot, ADuplicateStopsInitBeforeAnyViewIsInitialised)
{
    const auto& screen = AddScreen<NotingScreen>();
    Canvas.Add<BlankPanel>({});
    Canvas.Add<BlankPanel>({});

    // The screen was added before the panels and still has no calls, so Init looks through all
    // views for duplicates before it initialises the first one.
    EXPECT_THAT([&] { Ui.Init(*this); }, ThrowsMessage<std::logic_error>(EndsWith("BlankPanel duplicate")));
    EXPECT_TRUE(screen.Calls.empty());
}

TEST_F(UiRoot, AShowerSwitchesItsOwnPartsAndLeavesANestedViewAlone)
{
    Engine::Node& view = Canvas.AddChild("View");
    Engine::Node& list = view.AddChild("List");
    const auto& mask = list.Add<Engine::RectMask>();
    const auto& scroll = list.Add<UiScrollView>({.ViewportRT = list, .ContentRT = list.AddChild("Content")});
    Engine::Node& tab = view.AddChild("Tab");
    const auto& tabMask = tab.AddChild("List").Add<Engine::RectMask>();
    UiCanvasShower tabShower(UiCanvasShower::Collect(tab));
    // The second argument keeps the tab's subtree out of this shower; without it, switching the
    // view on would also switch on the tab hidden below.
    UiCanvasShower shower(UiCanvasShower::Collect(view, {&tab}));

    tabShower.SetShown(false);
    // The round with true comes last, so the checks after the loop catch a shower that wrongly
    // turned the tab on.
    for (const bool isOn : {false, true})
    {
        shower.SetShown(isOn);
        EXPECT_EQ(view.Find<Engine::Raycaster>()->IsEnabled(), isOn);
        EXPECT_EQ(mask.IsEnabled(), isOn);
        EXPECT_EQ(scroll.IsEnabled(), isOn);
    }
    EXPECT_FALSE(tab.Find<Engine::Canvas>()->IsEnabled());
    EXPECT_FALSE(tabMask.IsEnabled());
}

TEST_F(UiRoot, TheLockerCountsItsLocks)
{
    UiScreenLocker& locker = Ui.ScreenLocker();
    EXPECT_FALSE(locker.GetNode().IsActiveSelf());

    locker.SetLock(true);
    locker.SetLock(true);
    // Two locks less one unlock leave a count of 1, so the locker must stay active.
    locker.SetLock(false);
    EXPECT_TRUE(locker.GetNode().IsActiveSelf());

    locker.SetLock(false);
    EXPECT_FALSE(locker.GetNode().IsActiveSelf());
    EXPECT_THAT([&] { locker.SetLock(false); }, ThrowsMessage<std::logic_error>(StrEq("counter: -1")));
}

// A panel at y = 100 that takes a second to slide to or from y = -300.
struct PanelSlide : UiRoot
{
    // Members are built before this body runs, so the panel already hangs on the canvas when Init
    // looks for it.
    PanelSlide() { Ui.Init(*this); }

    // Time moves in quarter seconds, so 0.5 becomes two steps. Pass multiples of 0.25; other
    // durations are rounded to a whole number of steps.
    void Wait(float seconds) { Step(Engine::RoundToInt(seconds * 4), 0.25f); }
    bool IsOn() const { return Node.Find<Engine::Canvas>()->IsEnabled(); }

    Engine::Node& Node = Canvas.AddChild("Panel", Engine::Placement::Centered({100, 100}, {0, 100}));
    BlankPanel& Panel = Node.Add<BlankPanel>(
        {.Shower = {.Base = UiCanvasShower::Collect(Node), .AnimHiddenPos = {0, -300}, .AnimDuration = 1}});
};

TEST_F(PanelSlide, TheCanvasIsOnFromTheStartOfShowingToTheEndOfHiding)
{
    EXPECT_FALSE(IsOn());
    Panel.Show(true);
    EXPECT_TRUE(IsOn());
    EXPECT_EQ(Node.AnchoredPos.y, -300);

    Wait(0.5f);
    Panel.Show(true);
    // The slide slows towards its end: half the time covers three quarters of the 400 units, and
    // -300 + 300 = 0. The second Show neither restarts the slide nor jumps to its end.
    EXPECT_EQ(Node.AnchoredPos.y, 0);

    Panel.Hide(true);
    EXPECT_FALSE(Panel.IsShown());
    // Hiding first puts the half-shown panel in its full place, then slides from there, so the
    // whole second passes before the canvas goes off.
    EXPECT_EQ(Node.AnchoredPos.y, 100);
    Wait(0.75f);
    EXPECT_TRUE(IsOn());
    Wait(0.25f);
    EXPECT_FALSE(IsOn());
    EXPECT_EQ(Node.AnchoredPos.y, -300);
}

TEST_F(PanelSlide, ShowingDuringOrAfterAHideSlideEndsShownAndInPlace)
{
    for (const bool isAnim : {true, false})
    {
        // With a slide of one second, 0.5 interrupts the hiding and 2.0 comes after its end.
        for (const float secondsOfHiding : {0.5f, 2.0f})
        {
            SCOPED_TRACE(testing::Message() << "animated " << isAnim << ", after " << secondsOfHiding);
            Panel.Show(false);
            Panel.Hide(true);
            Wait(secondsOfHiding);
            Panel.Show(isAnim);
            // Long enough for a forgotten hide slide to finish too, which would move the panel or
            // switch its canvas off and fail the checks.
            Wait(2);

            EXPECT_TRUE(Panel.IsShown());
            EXPECT_TRUE(IsOn());
            EXPECT_EQ(Node.AnchoredPos, Vec2(0, 100));
        }
    }
}
}
}
