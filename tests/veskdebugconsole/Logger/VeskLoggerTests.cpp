#include "veskdebugconsole/Logger/VeskLogger.h"

#include "engine/storage/Files.h"
#include "support/FrameLoop.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <atomic>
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

struct Logging : testing::Test, Testing::FrameLoop
{
    void Start(const VeskLoggerConfig& config = {})
    {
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

    Testing::TempFolder Folder;
    std::vector<std::string> Heard;
    VeskLogger::Scope Running;
    Engine::Subscription Listening;
};

TEST_F(Logging, TheConsoleShowsLevelAndTagByName)
{
    Start();
    LogEveryLevel();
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
    Pass(3);
    VeskLogger::SaveToFile();
    EXPECT_THAT(Output.str(), MatchesRegex("\\[Error\\] the log was not saved: [^\n]*\n"));

    std::filesystem::remove(Folder / "logs.txt");
    Pass(1);
    EXPECT_THAT(File(), HasSubstr("kept"));
}

TEST_F(Logging, ACustomLinkKeepsItemsWhileItHasNoListener)
{
    std::vector<std::string> got;
    const LogListener listener = [&](const LogItem& item) { got.push_back(item.Msg); };
    Start({.CustomListenersCount = 2});
    LogEveryLevel();
    VeskLogger::SetCustomListener(1, listener);
    VeskLogger::Info(ETag::Van, "live");
    VeskLogger::SetCustomListener(1, {});
    VeskLogger::Info(ETag::Van, "held");
    EXPECT_THAT(got, ElementsAre("v", "i", "w", "e", "live"));

    got.clear();
    VeskLogger::SetCustomListener(1, listener);
    EXPECT_THAT(got, ElementsAre("held"));
    EXPECT_THROW(VeskLogger::SetCustomListener(2, listener), std::out_of_range);
    EXPECT_THROW(VeskLogger::SetCustomListener(-1, listener), std::out_of_range);
}

TEST_F(Logging, DrainsSurviveAThrowingSubscriberAndItemsThatComeMeanwhile)
{
    Start();
    const auto troublemaker = VeskLogger::EvLog.Subscribe([](const LogItem& item) {
        if (item.Msg == "bad")
            throw std::runtime_error("broken");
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
    Step();

    EXPECT_THAT(next, testing::Each(ITEMS));
}

TEST_F(Logging, AWorkerMayLogWhileTheGameEndsAndStartsAgain)
{
    const std::jthread worker([](std::stop_token stop) {
        while (!stop.stop_requested())
            VeskLogger::Info(ETag::Van, "busy");
    });

    for (int run = 0; run < 20; ++run)
    {
        Testing::FrameLoop game;
        const auto scope = VeskLogger::Init({}, game.Console, game.Loop, Folder.Path());
        while (game.Output.view().empty())
            game.Step();
        EXPECT_THAT(game.Output.str(), testing::StartsWith("[Info][Van] busy\n"));
    }
}
}
}
