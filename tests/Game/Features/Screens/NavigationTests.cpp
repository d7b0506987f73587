/*
 * Runs the screen navigation by itself, over three blank screens and a context that offers little
 * more than the UI. A test sets the rules of its screens, queues show and hide commands and calls
 * RunFrame, which runs the system once and returns the resulting events as a short text. Screens
 * stay shown from one frame to the next, so the later steps of a test build on the earlier ones.
 */
#include "Game/Features/Screens/Systems/ScreensSystem.h"
#include "Game/UI/TestUiRoot.h"
#include "veskframework/Common/VeskTypeName.h"
#include "veskframework/Injection/VeskInjector.h"
#include "veskframework/Services/VeskServicesContext.h"

#include <gmock/gmock.h>

namespace Game
{
namespace
{
// A screen whose rules a test sets.
struct RuledScreen : Testing::BlankScreen
{
    using BlankScreen::BlankScreen;

    // Null and an empty set differ: null lets other screens open on top, while an empty set lets
    // none.
    const std::set<std::type_index>* ChildScreens() const override { return Children ? &*Children : nullptr; }
    bool IsOnlyDirectHideAllowed() const override { return IsStubborn; }

    // Built in place, the set exists but is empty, so by default a screen accepts no children.
    std::optional<std::set<std::type_index>> Children{std::in_place};
    bool IsStubborn = false;
};

// Commands and events tell screens apart by their C++ type, so three screens need three types even
// with the same body.
struct A : RuledScreen
{
    using RuledScreen::RuledScreen;
};

struct B : RuledScreen
{
    using RuledScreen::RuledScreen;
};

struct C : RuledScreen
{
    using RuledScreen::RuledScreen;
};

struct Offer : ConfigFastOffer
{
};

// The navigation asks the game for its UI and nothing else.
struct SystemsCtx : ICtxForSystems, Vesk::IVeskServicesInitData
{
    MOCK_METHOD(const ConfigsCtx&, Configs, (), (const, override));
    MOCK_METHOD(IScreenHelper&, ScreenHelper, (), (const, override));
    MOCK_METHOD(UiCtx&, Ui, (), (const, override));
    MOCK_METHOD(const Engine::Time&, Time, (), (const, override));
    MOCK_METHOD(const Engine::Input&, Input, (), (const, override));
    MOCK_METHOD(Engine::IRandom&, Random, (), (const, override));
    // These two throw by hand, so a navigation that starts to use the world or the analytics fails
    // at once.
    WorldCtx& World() const override { throw std::logic_error("no world"); }
    Game::AnalyticsManager& AnalyticsManager() const override { throw std::logic_error("no analytics"); }
};

struct Navigation : testing::Test, Testing::TestUiRoot
{
    Navigation()
    {
        Vesk::VeskInjector injector;
        injector.AddSource(Pools);
        injector.AddSource(Services);
        injector.InjectInto(System);
        Ui.Init(*this);
        // The expectation has to be set before Resume, which must ask for the UI, and WillOnce
        // fails the test if it is asked for again.
        EXPECT_CALL(Ctx, Ui).WillOnce(testing::ReturnRef(Ui));
        System.Resume(Ctx);
    }

    template <typename T>
    void Show(bool canHideCurrentScreen = true)
    {
        // This only queues the command; nothing is shown until the next RunFrame.
        Pools.GetNfSignalWrite<ScreenShowCmd>().AddNf().Set<T>(canHideCurrentScreen);
    }

    template <typename T>
    void Hide()
    {
        Pools.GetNfSignalWrite<ScreenHideCmd>().AddNf().Set<T>();
    }

    // The frame's events: "-A+B" when A was hidden and B shown.
    std::string Changes()
    {
        std::string changes;
        // Hidden and shown events lie in separate signals, so the text puts all hidden screens
        // first and does not prove the order between the two groups.
        for (const ScreenHiddenEv& ev : Pools.GetSignalRead<ScreenHiddenEv>())
            changes += "-" + Vesk::BareTypeName(ev.ScreenType);
        for (const ScreenShownEv& ev : Pools.GetSignalRead<ScreenShownEv>())
            changes += "+" + Vesk::BareTypeName(ev.ScreenType);
        return changes;
    }

    std::string RunFrame()
    {
        Pools.OnNextFrame();
        System.Run();
        // Commands that were not carried out must be gone as well, or they would act in a later
        // frame.
        EXPECT_TRUE(Pools.GetNfSignalRead<ScreenShowCmd>().IsEmpty());
        EXPECT_TRUE(Pools.GetNfSignalRead<ScreenHideCmd>().IsEmpty());
        return Changes();
    }

    // Shows the screens one on top of another.
    template <typename... Ts>
    void Stack()
    {
        ((Show<Ts>(false), RunFrame()), ...);
        // Each screen was shown without leave to hide another, so the ones below must accept it as
        // a child or the stack is incomplete.
        ASSERT_TRUE((Service.IsScreenShown<Ts>() && ...));
    }

    A& ScreenA = AddScreen<A>();
    B& ScreenB = AddScreen<B>();
    C& ScreenC = AddScreen<C>();
    // Members are built in the order they are declared: Services needs Ctx, and Service is taken
    // from Services.
    SystemsCtx Ctx;
    Vesk::VeskServicesContext Services{Ctx};
    ScreensService& Service = Services.Get<ScreensService>();
    ScreensSystem System;
};

TEST_F(Navigation, AScreenReplacesTheShownOneOnlyWhenItMay)
{
    Show<A>(false);
    EXPECT_EQ(RunFrame(), "+A");
    // A accepts no children and the command may not hide it, so B has no way in.
    Show<B>(false);
    EXPECT_EQ(RunFrame(), "");
    Show<B>();
    EXPECT_EQ(RunFrame(), "-A+B");
    EXPECT_FALSE(ScreenA.IsShown());
    EXPECT_TRUE(ScreenB.IsShown());
    EXPECT_FALSE(Service.IsScreenShown<A>());

    // Hiding A, which is no longer shown, does nothing, and the second hide of B adds no second
    // event.
    Hide<A>();
    Hide<B>();
    Hide<B>();
    EXPECT_EQ(RunFrame(), "-B");
    EXPECT_FALSE(Service.IsAnyScreenShown());
    EXPECT_EQ(Service.TopShownScreen(), std::nullopt);
}

TEST_F(Navigation, TheFirstCommandThatCanActWinsAndTheRestAreDropped)
{
    Stack<A>();
    // A is already shown, so this command cannot act and the one for B becomes the first that can.
    Show<A>();
    Show<B>();
    Show<C>();
    EXPECT_EQ(RunFrame(), "-A+B");
    EXPECT_EQ(RunFrame(), "");
}

TEST_F(Navigation, AHideWinsOverAShowOfTheSameScreenAndMakesRoomForAnother)
{
    Show<A>();
    Show<A>();
    Hide<A>();
    EXPECT_EQ(RunFrame(), "");

    Stack<A>();
    Show<A>();
    // B may not push A out, but A's own hide command clears the way for it in the same frame.
    Show<B>(false);
    Hide<A>();
    EXPECT_EQ(RunFrame(), "-A+B");
}

TEST_F(Navigation, TheEventCarriesTheOfferOfItsCommand)
{
    const Offer offer;
    Pools.GetNfSignalWrite<ScreenShowCmd>().AddNf().SetFastOffer<A>(offer);
    RunFrame();

    ScreenShownEv& ev = Pools.GetSignalRead<ScreenShownEv>().GetAny();
    EXPECT_EQ(ev.IsFastOffer<A>(), &offer);
    EXPECT_EQ(ev.IsFastOffer<B>(), nullptr);

    // For the matching screen, a config that is not a fast offer is an error, not a null result.
    ev.Set(typeid(A), {.Ref = &Config}, {});
    EXPECT_THROW(ev.IsFastOffer<A>(), std::bad_cast);
}

TEST_F(Navigation, AnAllowListHoldsUntilItIsReset)
{
    Service.SetTemporallyAllowedScreens({typeid(B)});
    // A is asked for first but is not on the list, so B is the one shown.
    Show<A>();
    Show<B>();
    EXPECT_EQ(RunFrame(), "+B");

    Service.ResetTemporallyAllowedScreens();
    Show<A>();
    EXPECT_EQ(RunFrame(), "-B+A");
}

TEST_F(Navigation, AStubbornScreenGoesOnlyByItsOwnHideCommand)
{
    ScreenA.IsStubborn = true;
    ScreenA.Children = {typeid(C)};
    Stack<A>();
    Show<B>();
    // B would have to replace the stubborn A and is passed over, while C can open as A's child.
    Show<C>();
    EXPECT_EQ(RunFrame(), "+C");

    Show<B>();
    EXPECT_EQ(RunFrame(), "");
    Show<B>();
    Hide<A>();
    EXPECT_EQ(RunFrame(), "-C-A+B");
}

TEST_F(Navigation, AParentStaysWhileItsChildrenReplaceEachOther)
{
    ScreenA.Children = {typeid(B), typeid(C)};
    Stack<A, B>();
    Show<C>();
    EXPECT_EQ(RunFrame(), "-B+C");

    // Pause is called outside RunFrame, so the last frame's events have to be cleared by hand
    // before the new ones are read.
    Pools.OnNextFrame();
    System.Pause();
    EXPECT_EQ(Changes(), "-C-A");
}

TEST_F(Navigation, ChildrenAreHiddenWithTheirParentDeepestFirst)
{
    ScreenA.Children = {typeid(B)};
    ScreenB.Children = {typeid(C)};
    Stack<A, B, C>();
    Hide<A>();
    EXPECT_EQ(RunFrame(), "-C-B-A");
}

TEST_F(Navigation, HidingAScreenFromUnderAnotherLeavesThatOneOnTop)
{
    // Without a set of children B can open over A but does not belong to it, so hiding A leaves B
    // alone.
    ScreenA.Children.reset();
    Stack<A, B>();
    Hide<A>();
    EXPECT_EQ(RunFrame(), "-A");
    EXPECT_EQ(Service.TopShownScreen(), typeid(B));
}

TEST_F(Navigation, AScreenThatTheSceneLacksIsAnErrorAndHidesNothing)
{
    Stack<A>();
    Show<RuledScreen>();
    // This show was allowed to replace A, so the missing screen has to be noticed before A is
    // hidden.
    EXPECT_THROW(RunFrame(), std::out_of_range);
    EXPECT_TRUE(ScreenA.IsShown());
}
}
}
