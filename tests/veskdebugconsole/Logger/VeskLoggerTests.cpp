/*
 * Runs the static VeskLogger against a frame loop stepped by hand, a console that writes to a
 * string and a new folder. Items logged on the loop's thread reach console and subscribers at
 * once, those of other threads wait in a queue for a later frame, and the file is written at an
 * interval or on request. The tests compare these outlets, and what is left in them after
 * failures, restarts and logging from several threads.
 */
#include "veskdebugconsole/Logger/VeskLogger.h"
#include "veskdebugconsole/Logger/VeskLoggerLinkFile.h"

#include "engine/storage/Files.h"
#include "support/FrameLoop.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <sstream>
#include <thread>

namespace VeskDebugConsole
{
namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

BOOST_DEFINE_ENUM_CLASS(ETag, Shop, Van)
BOOST_DEFINE_ENUM_CLASS(EOtherTag, Web)

// Lets a file grow by only a few bytes more, as a disk that fills up would: the write that crosses the limit is cut
// short, and the next one fails.
class FullDisk
{
public:
    // Past the limit the system sends SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error.
    FullDisk(const std::string& path, std::size_t room) : _oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        rlimit limit = _oldLimit;
        // The limit counts from the start of the file, so the present size is added. Only the soft
        // limit is lowered, since an ordinary process cannot raise a hard one again.
        limit.rlim_cur = std::filesystem::file_size(path) + room;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;

    ~FullDisk()
    {
        // The limit goes first, while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    void (*_oldHandler)(int);
    rlimit _oldLimit{};
};

struct Logging : testing::Test, Testing::FrameLoop
{
    void Start(const VeskLoggerConfig& config = {})
    {
        // Init drops all subscribers, so the subscription has to follow it. Calling Start twice in
        // a test replaces the run but keeps what Heard holds.
        Running = VeskLogger::Init(config, Console, Loop, Folder.Path());
        Listening = VeskLogger::EvLog.Subscribe([this](const LogItem& item) { Heard.push_back(item.Msg); });
    }

    static void LogEveryLevel()
    {
        VeskLogger::Verb(ETag::Shop, "v");
        VeskLogger::Info(EOtherTag::Web, "i");
        VeskLogger::Warn(ETag::Van, "w");
        VeskLogger::Err(static_cast<ETag>(7), "e");
    }

    static void LogElsewhere(const char* msg)
    {
        std::thread([msg] { VeskLogger::Info(ETag::Van, msg); }).join();
    }

    std::string File() const { return Engine::ReadFile(Folder / "logs.txt", 1 << 20); }

    // Members go in reverse order: the subscription before Heard, which it fills, and the logger
    // before its folder.
    Testing::TempFolder Folder;
    std::vector<std::string> Heard;
    VeskLogger::Scope Running;
    Engine::Subscription Listening;
};

TEST_F(Logging, TheConsoleShowsLevelAndTagByName)
{
    Start();
    LogEveryLevel();
    // By default the level is part of the text, and both warnings and errors go out at the
    // engine's warning level; Verbose and Info carry no engine mark.
    EXPECT_EQ(Output.str(), "[Verbose][Shop] v\n[Info][Web] i\n[Warning] [Warning][Van] w\n[Warning] [Error][7] e\n");

    Output.str("");
    Start({.UseEngineConsoleLevels = true});
    LogEveryLevel();
    EXPECT_EQ(Output.str(), "[Shop] v\n[Web] i\n[Warning] [Van] w\n[Error] [7] e\n");
    EXPECT_THROW(VeskLogger::EvLog.Raise({.Type = static_cast<ELogType>(4)}), std::out_of_range);
}

TEST_F(Logging, LevelsBelowTheMinimalOneAreDropped)
{
    Start({.MinimalLogType = ELogType::Warning});
    LogEveryLevel();
    EXPECT_THAT(Heard, ElementsAre("w", "e"));
}

TEST_F(Logging, ASecondInitDropsSubscribersAndOutlivesTheFirstScope)
{
    Start({.IsWriteIntoFile = true, .WriteIntoFileInterval = 1});
    const auto second = VeskLogger::Init({}, Console, Loop, Folder.Path());
    Running.Reset();
    VeskLogger::Info(ETag::Van, "once");
    // Twice the interval of the first run, so an empty folder shows that its file writing has
    // stopped.
    Pass(2);

    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_EQ(Output.str(), "[Info][Van] once\n");
    EXPECT_EQ(VeskLogger::GetFilePath(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path()));
}

TEST_F(Logging, NothingHappensOutsideAScope)
{
    Start({.IsWriteIntoFile = true, .WriteIntoFileInterval = 1, .CustomListenersCount = 1});
    LogElsewhere("queued");
    // The queued item is lost with the run: it must reach neither subscriber nor file.
    Running.Reset();

    LogEveryLevel();
    LogElsewhere("late");
    VeskLogger::SaveToFile();
    Pass(2);

    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(Folder.Path()));
    EXPECT_THROW(VeskLogger::SetCustomListener(0, {}), std::out_of_range);
}

TEST_F(Logging, TheFileGrowsAtEachIntervalAndOnRequest)
{
    Start({.IsWriteIntoFile = true, .WriteIntoFileInterval = 1});
    VeskLogger::Warn(ETag::Van, "one");
    Pass(1 - FRAME);
    EXPECT_FALSE(std::filesystem::exists(VeskLogger::GetFilePath().value()));
    Step();
    const std::string first = File();
    EXPECT_THAT(first, MatchesRegex("\n---new session---\n\\[..:..:..\\]\\[warning\\]\\[Van\\] one\n"));
    Pass(2);

    Start({.IsWriteIntoFile = true});
    Pass(2);
    EXPECT_EQ(File(), first);
    VeskLogger::SaveToFile();
    EXPECT_EQ(File(), first + "\n---new session---\n");
}

TEST_F(Logging, AFailingAppendIsReportedOnceAndLosesNoLine)
{
    std::filesystem::create_directory(Folder / "logs.txt");
    Start({.IsWriteIntoFile = true, .WriteIntoFileInterval = 1});
    VeskLogger::Info(ETag::Van, "kept");
    Output.str("");
    // Three intervals and the request after them make four failed appends, but only one message.
    Pass(3);
    VeskLogger::SaveToFile();
    EXPECT_THAT(Output.str(), MatchesRegex("\\[Error\\] the log was not saved: [^\n]*\n"));

    std::filesystem::remove(Folder / "logs.txt");
    Pass(1);
    EXPECT_THAT(File(), HasSubstr("kept"));
}

TEST_F(Logging, AnAppendThatFailsPartWayPutsNoLineInTwiceOrInHalves)
{
    Start({.IsWriteIntoFile = true});
    VeskLogger::Info(ETag::Van, "one");
    VeskLogger::SaveToFile();
    const std::string before = File();

    VeskLogger::Info(ETag::Van, "two, which is longer than the room left");
    {
        // Ten bytes fit and the rest does not, so the logger must cut the file back to its old
        // size and keep the line for the next save.
        const FullDisk full(Folder / "logs.txt", 10);
        VeskLogger::SaveToFile();
    }
    EXPECT_EQ(File(), before);

    VeskLogger::SaveToFile();
    const std::string after = File();
    ASSERT_THAT(after, testing::StartsWith(before));
    EXPECT_THAT(after.substr(before.size()),
                MatchesRegex("\\[..:..:..\\]\\[info\\]\\[Van\\] two, which is longer than the room left\n"));
}

TEST_F(Logging, ADiskThatRefusesTheLogCostsOnlyItsOldestLinesAndTheFileSaysHowMany)
{
    constexpr int LINES = 3000;
    const std::string padding(1000, '.');
    std::filesystem::create_directory(Folder / "logs.txt");
    Start({.IsWriteIntoFile = true});
    for (int i = 0; i < LINES; ++i)
    {
        VeskLogger::Info(ETag::Van, std::to_string(i) + padding);
        // Each save fails, so the lines stay buffered. 3000 of them with over 1000 bytes each come
        // to more than 3 MB, which the buffer does not hold, and the oldest are dropped.
        VeskLogger::SaveToFile();
    }

    std::filesystem::remove(Folder / "logs.txt");
    VeskLogger::SaveToFile();
    VeskLogger::Info(ETag::Van, "later");
    VeskLogger::SaveToFile();

    std::vector<std::string> lines;
    std::istringstream file(File());
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    // The buffer, the note and the last line.
    EXPECT_LE(file.str().size(), VeskLoggerLinkFile::MAX_BUFFER_SIZE + 100);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[1], "---new session---");

    // The lines that are left are the newest, in their order.
    const int kept = static_cast<int>(lines.size()) - 4;
    // Four lines are not kept ones: the blank, the header, the note and the last. If 1000 were
    // kept, the note would say 2000 and the first kept message would begin with 2000.
    EXPECT_EQ(lines[2], fmt::format("---{} lines dropped---", LINES - kept));
    for (int i = 0; i < kept; ++i)
        EXPECT_THAT(lines[3 + i], testing::EndsWith("] " + std::to_string(LINES - kept + i) + padding));
    EXPECT_THAT(lines.back(), testing::EndsWith("] later"));
}

TEST_F(Logging, OutsideTextCanNeitherBreakALineNorSteerATerminal)
{
    Start({.IsWriteIntoFile = true});
    // Control characters come out as escapes, U+009B among them, while letters beyond ASCII stay.
    // The final backslash and n are two plain characters already and pass unchanged.
    VeskLogger::Info(ETag::Van, "a\nforged\r\x1B[2J\t\x7F\u009B\x01 Ответ ✓ \\n");
    VeskLogger::SaveToFile();

    const std::string shown = R"(a\nforged\r\x1B[2J\t\x7F\u009B\x01 Ответ ✓ \n)";
    EXPECT_EQ(Output.str(), "[Info][Van] " + shown + '\n');
    EXPECT_THAT(File(), testing::EndsWith("[info][Van] " + shown + '\n'));
}

TEST_F(Logging, ACustomLinkKeepsItemsWhileItHasNoListener)
{
    std::vector<std::string> got;
    const LogListener listener = [&](const LogItem& item) { got.push_back(item.Msg); };
    Start({.CustomListenersCount = 2});
    LogEveryLevel();
    VeskLogger::SetCustomListener(1, listener);
    VeskLogger::Info(ETag::Van, "live");
    // An empty listener unsets the link, which then stores items again. Each is handed over once,
    // so the next listener gets held without the earlier ones.
    VeskLogger::SetCustomListener(1, {});
    VeskLogger::Info(ETag::Van, "held");
    EXPECT_THAT(got, ElementsAre("v", "i", "w", "e", "live"));

    got.clear();
    VeskLogger::SetCustomListener(1, listener);
    EXPECT_THAT(got, ElementsAre("held"));

    // A listener that throws keeps what it did not get for the next one.
    VeskLogger::SetCustomListener(1, {});
    for (const char* msg : {"a", "b", "c", "d"})
        VeskLogger::Info(ETag::Van, msg);
    EXPECT_THROW(VeskLogger::SetCustomListener(1,
                                               [&](const LogItem& item) {
                                                   if (item.Msg == "b")
                                                       throw std::runtime_error("broken");
                                                   got.push_back(item.Msg);
                                               }),
                 std::runtime_error);
    // b was handed over when the listener threw and is not repeated; c and d were still waiting.
    // The list was not cleared, hence held in front.
    VeskLogger::SetCustomListener(1, listener);
    EXPECT_THAT(got, ElementsAre("held", "a", "c", "d"));
    EXPECT_THROW(VeskLogger::SetCustomListener(2, listener), std::out_of_range);
    EXPECT_THROW(VeskLogger::SetCustomListener(-1, listener), std::out_of_range);
}

TEST_F(Logging, DrainsSurviveAThrowingSubscriberAndItemsThatComeMeanwhile)
{
    Start();
    const auto troublemaker = VeskLogger::EvLog.Subscribe([](const LogItem& item) {
        if (item.Msg == "bad")
            throw std::runtime_error("broken");
        // Logs from another thread in the middle of a drain and waits for it, which would hang if
        // the drain held the queue's lock while calling subscribers.
        if (item.Msg == "last")
            LogElsewhere("meanwhile");
    });
    LogElsewhere("bad");
    LogElsewhere("last");
    EXPECT_THAT(Heard, IsEmpty());

    Step();
    Step();
    EXPECT_THAT(Heard, ElementsAre("bad", "last", "meanwhile"));
    EXPECT_THAT(Output.str(), HasSubstr("[Exception] broken"));
    // On the loop's own thread there is no queue, so the throw reaches the caller.
    EXPECT_THROW(VeskLogger::Info(ETag::Van, "bad"), std::runtime_error);
}

TEST_F(Logging, ItemsOfManyThreadsArriveOnTheFrameLoopInTheirOrder)
{
    constexpr int THREADS = 4;
    constexpr int ITEMS = 500;
    Start();
    std::vector<int> next(THREADS);
    const auto check = VeskLogger::EvLog.Subscribe([&, frameLoop = std::this_thread::get_id()](const LogItem& item) {
        EXPECT_EQ(std::this_thread::get_id(), frameLoop);
        const int number = std::stoi(item.Msg);
        // The number holds worker and position: 1203 is item 203 of worker 2, and next[2] must be
        // 203 by then.
        EXPECT_EQ(number % ITEMS, next.at(number / ITEMS)++);
    });

    std::atomic<int> working = THREADS;
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < THREADS; ++worker)
        workers.emplace_back([&, worker] {
            for (int i = 0; i < ITEMS; ++i)
            {
                const auto passing = VeskLogger::EvLog.Subscribe([](const LogItem&) {});
                VeskLogger::Info(ETag::Van, std::to_string(worker * ITEMS + i));
            }
            --working;
        });
    while (working > 0)
        Step();
    // Takes what was queued after the last step of the loop above, before the count reached zero.
    Step();

    EXPECT_THAT(next, testing::Each(ITEMS));
}

TEST_F(Logging, AWorkerMayLogWhileTheGameEndsAndStartsAgain)
{
    // Outlives all the runs, so it may also log between them, when no logger is up. Its destructor
    // asks it to stop and joins it.
    const std::jthread worker([](std::stop_token stop) {
        while (!stop.stop_requested())
            VeskLogger::Info(ETag::Van, "busy");
    });

    for (int run = 0; run < 20; ++run)
    {
        Testing::FrameLoop game;
        // The scope goes before game, so the logger ends while the console and loop still exist.
        const auto scope = VeskLogger::Init({}, game.Console, game.Loop, Folder.Path());
        while (game.Output.view().empty())
            game.Step();
        EXPECT_THAT(game.Output.str(), testing::StartsWith("[Info][Van] busy\n"));
    }
}
}
}
