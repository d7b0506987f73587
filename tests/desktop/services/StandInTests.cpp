/*
 * Checks the desktop replacements for the mobile services and the device. Calls on Host end up as
 * JSON lines in reports.jsonl inside a temporary folder, which Reports reads back. Calls on Device
 * read locale variables and the data folder, or start an xdg-open program; its failure reaches the
 * console only after some frames, which is why NextOutput steps the loop until there is output.
 */
#include "desktop/services/DesktopServices.h"
#include "engine/storage/Files.h"
#include "support/FrameLoop.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <thread>

namespace Desktop
{
namespace
{
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

struct StandIns : testing::Test, Testing::FrameLoop
{
    // The lines of the report file, without their times.
    std::vector<json> Reports() const
    {
        std::vector<json> reports;
        std::ifstream file(Folder / "reports.jsonl");
        for (std::string line; std::getline(file, line);)
            EXPECT_EQ(reports.emplace_back(json::parse(line)).erase("time"), 1u);
        return reports;
    }

    void InstallOpener(const std::string& script) const
    {
        Engine::ReplaceFile(Folder / "xdg-open", "#!/bin/sh\n" + script);
        std::filesystem::permissions(Folder / "xdg-open", std::filesystem::perms::owner_all);
    }

    // Steps frames until the console says something.
    std::string NextOutput()
    {
        // The opener is a separate process that needs real time, hence the sleep between frames.
        // There is no limit: if nothing is ever printed, the loop does not end.
        while (Output.view().empty())
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return std::exchange(Output, {}).str();
    }

    // The order matters: Services works in Folder, and Host and Device are taken from Services.
    // Destruction runs the other way, so the folder goes after its users.
    Testing::TempFolder Folder;
    DesktopServices Services{Folder.Path()};
    TamrelModules::HostServices Host = Services.Host();
    Engine::IDevice& Device = Services.Device();
    VeskDebugConsole::VeskLogger::Scope Logging = VeskDebugConsole::VeskLogger::Init({}, Console, Loop, Folder.Path());
};

TEST_F(StandIns, EachCallIsOneJsonLineThatKeepsItsKindsAndNeverTheKey)
{
    // A lone 0xFF byte is not valid UTF-8 and comes back as U+FFFD. The whole objects are
    // compared, so a key written to any of these lines would fail the test.
    const TamrelModules::DtdParameter parameters[]{{"i", 7}, {"f", 1.5f}, {"b", true}, {"s", "two\nlines\xFF"}};
    Host.Dtd.Initialize("secret", TamrelModules::EDtdLogLevel::Info, true);
    Host.Dtd.CustomEvent("game", parameters);
    Host.Firebase.LogEvent("bare", {});
    Host.Social.Init();

    EXPECT_THAT(Reports(),
                ElementsAre(R"({"service": "dtd", "call": "init", "log_level": "Info", "tracking": true})"_json,
                            R"({"service": "dtd", "call": "event", "name": "game",
                                "parameters": {"i": 7, "f": 1.5, "b": true, "s": "two\nlines\ufffd"}})"_json,
                            R"({"service": "firebase", "call": "event", "name": "bare", "parameters": {}})"_json,
                            R"({"service": "social", "call": "init"})"_json));
}

TEST_F(StandIns, CrashReportsCarryTheKeysAndTheRecentLines)
{
    const auto crash = [&] { Console.Guard([] { throw std::runtime_error("broken"); }); };
    // Neither this crash, which comes before ReportUncaughtAsFatal, nor the later error without an
    // exception may leave a report.
    crash();
    Host.CrashReporter.ReportUncaughtAsFatal(Console);
    Console.Error("no exception");
    Host.CrashReporter.SetCustomKey("game_lang", "pt");
    // The loop adds one line more than the limit, so the oldest, "0", must fall out and "1"
    // becomes the first.
    for (std::size_t i = 0; i <= StandInCrashReporter::MAX_LOG_LINES; ++i)
        Host.CrashReporter.AddLogLine(std::to_string(i));
    EXPECT_TRUE(Reports().empty());

    Host.CrashReporter.ReportNonFatal("odd");
    crash();
    const std::vector<json> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["call"], "non_fatal");
    EXPECT_EQ(reports[0]["keys"], R"({"game_lang": "pt"})"_json);
    EXPECT_EQ(reports[1]["call"], "fatal");
    EXPECT_EQ(reports[1]["message"], "broken");
    EXPECT_NE(reports[1]["stack"], "");
    EXPECT_EQ(reports[1]["log"].size(), StandInCrashReporter::MAX_LOG_LINES);
    EXPECT_EQ(reports[1]["log"][0], "1");
}

TEST_F(StandIns, AReportThatCannotBeWrittenDisturbsNothing)
{
    // Linux lets /dev/full be opened but fails each write to it as if the disk were full.
    std::filesystem::create_symlink("/dev/full", Folder / "reports.jsonl");
    EXPECT_NO_THROW(Host.CrashReporter.ReportNonFatal("odd"));
    EXPECT_EQ(Output.str(), "");
}

TEST_F(StandIns, LanguageAndRegionComeFromTheFirstLocaleVariableThatIsSet)
{
    // The columns are LC_ALL, LC_MESSAGES, LANG and the expected result. C.UTF-8 is set, so it
    // wins over de_AT and gives the default en/us. With ru only the region falls back, to us; with
    // ast_ES only the language does, to en, while es stays.
    const std::array<const char*, 4> cases[]{
        {nullptr, nullptr, nullptr, "en/us"}, {nullptr, nullptr, "pt_BR.UTF-8", "pt/br"},
        {"", "de_AT@euro", "pt_BR", "de/at"}, {"C.UTF-8", "de_AT", "pt_BR", "en/us"},
        {"ru", nullptr, nullptr, "ru/us"},    {"ast_ES", nullptr, nullptr, "en/es"}};
    for (const auto& [all, messages, lang, expected] : cases)
    {
        const Testing::ScopedVariable variables[]{{"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
        EXPECT_EQ(Device.Language() + '/' + Device.Region(), expected);
    }
}

TEST_F(StandIns, ANewDataFolderIsAFirstInstallWithAnIdentifierOfItsOwn)
{
    const Testing::TempFolder other;
    const std::string id = Device.AdvertisingId();
    // A second device on the same folder finds the same identifier, so it is kept there and not in
    // the object.
    EXPECT_EQ(DesktopDevice(Folder.Path()).AdvertisingId(), id);
    EXPECT_NE(DesktopDevice(other.Path()).AdvertisingId(), id);

    const Engine::PackageTimes times = Device.GetPackageTimes();
    EXPECT_EQ(times.FirstInstall, times.LastUpdate);
    EXPECT_GT(Device.FreeBytes(Folder.Path()), 0u);
    EXPECT_THROW(Device.FreeBytes(Folder / "missing"), std::system_error);
}

TEST_F(StandIns, TheOpenerGetsOneHarmlessArgumentAndLeavesNoZombie)
{
    const Testing::ScopedVariable path("PATH", Folder.Path().c_str());
    // The script records its process id, its argument count and its first argument. Exit code 3
    // then causes the warning that NextOutput waits for, so the file is complete when it is read.
    InstallOpener(R"(printf '%s %s %s' $$ $# "$1" > "$0.out"; exit 3)");
    // The shell characters must arrive as plain text, and ./ keeps a link that starts with a dash
    // from being read as an option.
    const std::pair<const char*, std::string> cases[]{{"https://a.test/?b=$(id); c", "https://a.test/?b=$(id); c"},
                                                      {"--version", "./--version"}};
    for (const auto& [link, argument] : cases)
    {
        Device.OpenLink(link);
        EXPECT_THAT(NextOutput(), HasSubstr("xdg-open failed"));
        const std::string seen = Engine::ReadFile(Folder / "xdg-open.out", 1000);
        EXPECT_THAT(seen, testing::EndsWith(" 1 " + argument));
        // stoi takes the leading process id. Signal 0 only asks whether the process exists, and a
        // zombie that was not waited for would still count.
        EXPECT_EQ(kill(std::stoi(seen), 0), -1);
    }
}

TEST_F(StandIns, AMissingOpenerIsOnlyAWarningButAMissingPluginThrows)
{
    const Testing::ScopedVariable path("PATH", Folder.Path().c_str());
    Device.CallPlugin({"com.vesk.shareplugin.Sharer", "Share", {"/data/logs.txt", "text/*"}});
    EXPECT_THAT(NextOutput(), testing::StartsWith("[Warning] [Warning][Opener] cannot open \"/data/logs.txt\""));
    EXPECT_THROW(Device.CallPlugin({"com.example.Other", "Share", {"/data/logs.txt"}}), std::invalid_argument);
}
}
}
