/*
 * Drives the debug console through a real scene with taps, key presses and drags, and judges it
 * mainly by the text that is drawn. The fixture builds the window on an empty canvas; a test then
 * calls Init and opens the window with its button. Items are raised straight on the logger's
 * event, so a logger runs only where the sharing of its file is tested.
 */
#include "engine/scene/DrawCommand.h"
#include "support/TestRuntime.h"
#include "veskdebugconsole/Console/ConsoleBuilder.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

#include <gmock/gmock.h>

#include <fstream>

namespace VeskDebugConsole
{
namespace
{
using Engine::EKey;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

enum class ETag
{
    Van,
};
BOOST_DESCRIBE_ENUM(ETag, Van)

Engine::Node* FindNode(Engine::Node& node, const std::string& name)
{
    // Inactive nodes are found too, which lets a test look up a tab that is hidden.
    if (node.Name == name)
        return &node;
    for (const auto& child : node.Children())
        if (Engine::Node* found = FindNode(*child, name))
            return found;
    return nullptr;
}

struct VeskConsoleTest : testing::Test, Testing::TestRuntime
{
    // Matches Exception and exception alike. What a callback throws inside a frame may end up in
    // the log and not in the test, so the log is searched after each test.
    void TearDown() override { EXPECT_THAT(Output.str(), Not(testing::HasSubstr("xception"))); }

    void StartLogger(bool isWriteIntoFile)
    {
        LoggerScope =
            VeskLogger::Init({.IsWriteIntoFile = isWriteIntoFile}, Log, Facilities().Scheduler, Folder.Path());
    }

    Engine::Node& Named(const std::string& name)
    {
        Engine::Node* node = FindNode(Canvas, name);
        return node ? *node : throw std::out_of_range(name);
    }

    void Open()
    {
        Window.Init();
        Tap(Named("OpenButton"));
    }

    // The runs of text drawn below a node, from the top of the screen down.
    std::vector<Engine::DrawCommand> RunsIn(const std::string& name)
    {
        Engine::DrawList commands;
        Runtime.GetScene().Draw(commands);
        const Engine::Rect area = Named(name).WorldBounds();
        std::erase_if(commands, [&](const auto& c) { return !c.Text || !area.Contains(c.ScreenBounds().Center()); });
        // The y axis points up, so the greatest y comes first. The sort is stable to keep runs of
        // one line in drawing order.
        std::ranges::stable_sort(commands, std::greater(),
                                 [](const auto& c) { return c.ToScreen.Bounds(c.Area).Min.y; });
        return commands;
    }

    std::vector<std::string> TextsIn(const std::string& name)
    {
        std::vector<std::string> texts;
        for (const Engine::DrawCommand& run : RunsIn(name))
            texts.push_back(run.Text->Utf8);
        return texts;
    }

    void LogNumbered(int from, int to)
    {
        for (int i = from; i <= to; ++i)
            VeskLogger::EvLog.Raise({.Tag = "Van", .Msg = "#" + std::to_string(i)});
        Step();
    }

    void DragLogDown(float pixels)
    {
        const Engine::Vec2 start = Named("LogView").WorldBounds().Center();
        // The 30 pixels sideways turn the press into a drag before any height is covered, so the
        // log moves by the full distance asked for. A negative distance drags up.
        const Engine::Vec2 grip = start + Engine::Vec2{30, 0};
        Point(EAction::Press, start);
        Point(EAction::Move, grip);
        Point(EAction::Release, grip - Engine::Vec2{0, pixels});
    }

    // Goes before the TestRuntime base does, so the logger ends while the log and scheduler it was
    // given still exist.
    VeskLogger::Scope LoggerScope;
    VeskConsole& Window = BuildConsole(Canvas);
};

TEST_F(VeskConsoleTest, IsAbsentUntilInitAndThenOpensAndClosesByItsButton)
{
    const Engine::Vec2 middle = Display.Pixels * 0.5f;
    Engine::DrawList commands;
    Tap(Named("OpenButton"));
    Runtime.GetScene().Draw(commands);
    EXPECT_THAT(commands, IsEmpty());
    EXPECT_THROW(Window.AddTab("Early"), std::logic_error);

    Window.Init();
    EXPECT_EQ(Runtime.GetScene().HitTest(middle), nullptr);
    Tap(Named("OpenButton"));
    EXPECT_NE(Runtime.GetScene().HitTest(middle), nullptr);
    Tap(Named("OpenButton"));
    EXPECT_EQ(Runtime.GetScene().HitTest(middle), nullptr);
}

TEST_F(VeskConsoleTest, ShowsOnlyTheTappedTab)
{
    Open();
    Window.Init();
    Window.AddTab("Actions").AddAction("time x1", EKey::Alpha1, {}).AddAction("plain", {});
    LogNumbered(1, 1);
    EXPECT_THAT(TextsIn("TabBar"), ElementsAre("Logs", "Actions"));
    EXPECT_THAT(TextsIn("Tabs"), ElementsAre(EndsWith("#1"), "Share log file"));

    Tap(Named("vesk_console_tab_button_Actions"));
    EXPECT_THAT(TextsIn("Tabs"), ElementsAre("time x1", "plain", "[Alpha1]"));

    Tap(Named("vesk_console_tab_button_Logs"));
    EXPECT_FALSE(Named("vesk_console_tab_Actions").IsActiveSelf());
    EXPECT_THAT(TextsIn("LogView"), ElementsAre(EndsWith("#1")));
}

TEST_F(VeskConsoleTest, EveryActionOfAFullTabCanBeTapped)
{
    Open();
    std::string tapped;
    VeskConsoleTab& tab = Window.AddTab("Actions");
    for (const char name : std::string("abcdefg"))
        tab.AddAction({name}, [&, name] { tapped += name; });
    Step();
    Tap(Named("vesk_console_tab_button_Actions"));

    for (const char name : std::string("gabcfed"))
        Tap(Named(std::string("vesk_console_action_") + name));
    EXPECT_EQ(tapped, "gabcfed");
    // The sixth action starts a new row: no shift sideways, 112 units down.
    EXPECT_EQ(Named("vesk_console_action_f").AnchoredPos, Engine::Vec2(0, -112));
}

TEST_F(VeskConsoleTest, HotKeysRunOnceInRegistrationOrderWhileTheWindowIsClosed)
{
    Window.Init();
    std::string ran;
    Window.AddTab("Actions")
        .AddAction("m", EKey::M, [&] { ran += 'm'; })
        .AddAction("nothing", EKey::N, {})
        .AddAction("5", EKey::Alpha5, [&] { ran += '5'; })
        .AddAction("f", EKey::F, [&] { ran += 'f'; });

    // Pressed as 5, N, M within one frame but expected as m5, the order of registration. N has an
    // empty callback and adds nothing, F is not pressed, and the two further frames must not run
    // anything again.
    for (const EKey key : {EKey::Alpha5, EKey::N, EKey::M})
        Facilities().Input.QueueKey(key);
    Step(3);
    EXPECT_EQ(ran, "m5");
}

TEST_F(VeskConsoleTest, ATakenHotKeyThrowsAndLeavesAButtonThatWorksByTap)
{
    Open();
    std::string ran;
    VeskConsoleTab& tab = Window.AddTab("Actions").AddAction("first", EKey::M, [&] { ran += "first "; });
    // The button is added before the key is refused, so second can still be tapped below, while M
    // goes on to run first.
    EXPECT_THAT([&] { tab.AddAction("second", EKey::M, [&] { ran += "second "; }); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("hot key M already exists")));

    Facilities().Input.QueueKey(EKey::M);
    Step();
    Tap(Named("vesk_console_tab_button_Actions"));
    Tap(Named("vesk_console_action_second"));
    EXPECT_EQ(ran, "first second ");
}

TEST_F(VeskConsoleTest, AnItemIsALineInTheColourOfItsLevelWithItsMarkupAsText)
{
    Window.Init();
    // 12:07:09 on 1 January 2020, local time; the line shows only minutes and seconds.
    std::tm local{.tm_sec = 9, .tm_min = 7, .tm_hour = 12, .tm_mday = 1, .tm_year = 120};
    const auto time = std::chrono::system_clock::from_time_t(std::mktime(&local));
    VeskLogger::EvLog.Raise({time, ELogType::Error, "Van", "a</color><size=900%>b<"});
    Tap(Named("OpenButton"));

    std::string line;
    // One line may be drawn as several runs; joined, they must give back the markup letter for
    // letter.
    for (const Engine::DrawCommand& run : RunsIn("LogView"))
    {
        line += run.Text->Utf8;
        EXPECT_EQ(run.Tint.ToRgba(), (Engine::Color{1, 0.3f, 0.3f}.ToRgba()));
    }
    EXPECT_EQ(line, "[07:09][Error][Van] a</color><size=900%>b<");
}

TEST_F(VeskConsoleTest, ALongLineWrapsAndPushesTheNextOneDown)
{
    Open();
    // The 100 letters do not fit after the prefix, so they begin a row of their own and split into
    // 75 and 25.
    VeskLogger::EvLog.Raise({.Tag = "Van", .Msg = std::string(100, 'x')});
    LogNumbered(2, 2);

    // The view is 75 letters wide.
    EXPECT_THAT(TextsIn("LogView"),
                ElementsAre(EndsWith("[Van]"), std::string(75, 'x'), std::string(25, 'x'), EndsWith("#2")));
}

TEST_F(VeskConsoleTest, TheLogFollowsTheNewestLineUnlessDraggedAway)
{
    Open();
    LogNumbered(1, 100);
    EXPECT_THAT(TextsIn("LogView").back(), EndsWith("#100"));

    // Ten and a half lines of 33.6 units, at two units to the pixel.
    DragLogDown(176.4f);
    // The drag covers 352.8 units, so #91 to #100 are out of view and #90 is the last one left.
    // New lines must not move the view now.
    LogNumbered(101, 110);
    EXPECT_THAT(TextsIn("LogView").back(), EndsWith("#90"));

    // Far more than the height of the log, so the scroll has to stop at the oldest line.
    DragLogDown(5000);
    EXPECT_THAT(TextsIn("LogView").front(), EndsWith("#1"));
    EXPECT_GT(TextsIn("LogView").size(), 35u);

    DragLogDown(-5000);
    LogNumbered(111, 111);
    EXPECT_THAT(TextsIn("LogView").back(), EndsWith("#111"));
}

TEST_F(VeskConsoleTest, DraggingAShortLogDoesNotStopItFollowing)
{
    Open();
    // There is nothing to scroll yet, so the drag must not count as leaving the newest line.
    DragLogDown(100);
    LogNumbered(1, 3);
    DragLogDown(100);
    EXPECT_EQ(TextsIn("LogView").size(), 3u);

    LogNumbered(4, 200);
    EXPECT_THAT(TextsIn("LogView").back(), EndsWith("#200"));
}

TEST_F(VeskConsoleTest, AHugeLogKeepsOnlyTheLinesInSightInTheScene)
{
    Open();
    LogNumbered(1, 50);
    const std::size_t rowsCount = Named("LogView").Children().size();
    ASSERT_LT(rowsCount, 50u);

    LogNumbered(51, 100'000);
    // Rows are reused: 100,000 lines need no more nodes than 50 did.
    EXPECT_EQ(Named("LogView").Children().size(), rowsCount);
    EXPECT_THAT(TextsIn("LogView").back(), EndsWith("#100000"));
}

TEST_F(VeskConsoleTest, SharingSavesTheFileFirstAndNeedsOne)
{
    StartLogger(false);
    Open();
    Tap(Named("ShareButton"));
    EXPECT_THAT(Device.PluginCalls, IsEmpty());

    StartLogger(true);
    VeskLogger::Info(ETag::Van, "left");
    Tap(Named("ShareButton"));
    EXPECT_THAT(Device.PluginCalls, ElementsAre(testing::FieldsAre("com.vesk.shareplugin.Sharer", "Share",
                                                                   ElementsAre(Folder / "logs.txt", "text/*"))));
    std::string saved;
    // The text holds no zero byte, so this reads the whole file at once.
    std::getline(std::ifstream(Folder / "logs.txt"), saved, '\0');
    EXPECT_THAT(saved, EndsWith("[Van] left\n"));
}
}
}
