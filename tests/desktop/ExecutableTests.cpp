/*
 * Starts the built game as a separate process and judges it by its exit code, its two output
 * streams and the files in a temporary home folder. The tests cover refused command lines, quit
 * signals, the choice of the data folder, a second copy, a lost display and an installed tree.
 * Where a running game is needed, the test first waits for the STARTED text, and only then sends a
 * signal or pulls the screen away.
 */
#include "desktop/RealGameTest.h"
#include "desktop/VirtualScreen.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace Desktop
{
namespace
{
namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;
using Testing::Process;

// The real program, seen from outside.
class Executable : public RealGameTest
{
protected:
    // Maps each path below the home folder to its last write time, so that two snapshots differ
    // when an entry has come, gone or been written anew.
    std::map<fs::path, fs::file_time_type> Disk() const
    {
        std::map<fs::path, fs::file_time_type> entries;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_home.Path()))
            entries[entry] = entry.last_write_time();
        return entries;
    }

    void ExpectRefusal(const Words& options, const Words& environment, const std::string& reason) const
    {
        SCOPED_TRACE(reason);
        // Taken after the test has laid out its folders, so only what the game itself does can
        // make a difference.
        const auto before = Disk();
        Process game = Start(options, environment);
        EXPECT_EQ(game.Wait(), 1);
        // The pattern has to match the whole text, so a second line or a line break inside the
        // message fails.
        EXPECT_THAT(game.Errors(), ::testing::MatchesRegex("spanner-street: [^\n]+\n"));
        EXPECT_THAT(game.Errors(), HasSubstr(reason));
        EXPECT_EQ(game.Output(), "");
        EXPECT_EQ(Disk(), before);
    }
};

TEST_F(Executable, HelpAndVersionNeedNoDisplay)
{
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir DIR"}, {"--version", SPANNER_VERSION}})
    {
        // No display and no video driver are named here, so an option that opened a window first
        // would fail.
        Process game = Start({option}, {});
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(text));
        EXPECT_TRUE(Disk().empty());
    }
}

TEST_F(Executable, ARefusalIsOneLineAndChangesNothing)
{
    fs::create_directory(_home / "empty");
    std::ofstream(_home / "file") << "not a folder";
    // The holed copy has its settings and lacks one picture, while the empty folder already fails
    // at settings.json.
    fs::copy(SPANNER_ASSETS_DIR, _home / "holed", fs::copy_options::recursive);
    fs::remove(_home / "holed/art/areas/finish.svg");

    ExpectRefusal({"--fullscreen"}, {UNSEEN}, "--fullscreen");
    ExpectRefusal({"--size", "wide"}, {UNSEEN}, "--size");
    ExpectRefusal({"--data-dir", ""}, {UNSEEN}, "--data-dir");
    ExpectRefusal({}, {}, "no display");
    ExpectRefusal({}, {"DISPLAY=:54321", "SDL_VIDEODRIVER="}, "cannot open the display");
    // The line break in the folder's name must not split the message in two.
    ExpectRefusal({"--assets", _home / "two\nlines"}, {UNSEEN}, "assets are missing");
    ExpectRefusal({"--assets", _home / "empty"}, {UNSEEN}, "settings.json");
    ExpectRefusal({"--assets", _home / "holed"}, {UNSEEN}, "art/areas/finish.svg");
    ExpectRefusal({"--data-dir", _home / "file"}, {UNSEEN}, "cannot write to the data folder");
    ExpectRefusal({"--data-dir", "/proc"}, {UNSEEN}, "cannot write to the data folder /proc");
    // The name is longer than the 255 bytes that common file systems allow. Its parent "new" must
    // not stay behind either, or the snapshots would differ.
    ExpectRefusal({"--data-dir", _home / "new/" + std::string(300, 'a')}, {UNSEEN}, "cannot write to the data folder");
}

TEST_F(Executable, EachQuitSignalSavesAndExitsWithZero)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        const std::string data = MakeDataFolder(std::to_string(signal));
        Process game = Start({"--data-dir", data});
        ASSERT_TRUE(game.WaitFor(STARTED)) << game.Errors();
        // Ties the save that is found later to the quit and not to the start.
        EXPECT_FALSE(HasSave(data));

        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
        EXPECT_TRUE(HasSave(data));
        EXPECT_THAT(game.Errors(), Not(HasSubstr("[Exception]")));
    }
}

TEST_F(Executable, TheDataFolderFollowsTheXdgRules)
{
    const std::pair<std::string, std::string> cases[] = {{_home / "xdg", "xdg/spanner-street"},
                                                         {"relative", ".local/share/spanner-street"}};
    for (const auto& [variable, folder] : cases)
    {
        // The accepted terms lie only in the expected folder, so a game that looked elsewhere
        // would not start without a tap. The relative value must lead to .local/share below HOME.
        const std::string data = MakeDataFolder(folder);
        Process game = Start({}, {UNSEEN, "XDG_DATA_HOME=" + variable});
        ASSERT_TRUE(game.WaitFor(STARTED)) << game.Errors();
        game.Signal(SIGTERM);
        game.Wait();
        EXPECT_TRUE(HasSave(data));
    }
}

TEST_F(Executable, ASecondCopyIsRefusedUntilTheFirstIsGoneHoweverItWent)
{
    const Words options{"--data-dir", MakeDataFolder("data")};
    Process first = Start(options);
    ASSERT_TRUE(first.WaitFor(STARTED)) << first.Errors();

    // So that it writes nothing while the disk is watched.
    first.Suspend();
    ExpectRefusal(options, {UNSEEN}, "already running");

    // SIGKILL leaves the first copy no chance to tidy up, so its claim on the folder has to end
    // with the process itself.
    first.Signal(SIGKILL);
    first.Wait();
    EXPECT_TRUE(Start(options).WaitFor(STARTED));
}

TEST_F(Executable, LosingTheDisplayStillSaves)
{
    VirtualScreen screen({540, 960});
    const std::string data = MakeDataFolder("data");
    Process game = Start({"--data-dir", data}, screen.Variables());
    ASSERT_TRUE(game.WaitFor(STARTED)) << game.Errors();
    // Ends the X server under the running game. The exit code is then 1, not the 0 of a quit
    // signal, but the save must be there all the same.
    screen.Unplug();

    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr("spanner-street: the display"));
    EXPECT_TRUE(HasSave(data));
}

TEST_F(Executable, AnInstalledGameRunsFromItsPrefix)
{
    // The space in the prefix is why the Exec entry below has to carry quotes.
    Process install({SPANNER_CMAKE, "--install", SPANNER_BUILD_DIR, "--prefix", _home / "my games"}, {});
    ASSERT_EQ(install.Wait(), 0) << install.Errors();

    const std::string program = _home / "my games/bin/spanner-street";
    EXPECT_TRUE(Start({"--data-dir", MakeDataFolder("data")}, {UNSEEN}, program).WaitFor(STARTED));
    EXPECT_THAT(Engine::ReadFile(_home / "my games/share/applications/spanner-street.desktop", 4096),
                HasSubstr("Exec=\"" + program + '"'));
    EXPECT_TRUE(fs::exists(_home / "my games/share/icons/hicolor/scalable/apps/spanner-street.svg"));
}
}
}
