#include "desktop/RealGameTest.h"
#include "support/GameHarness.h"
#include "support/SaveAt.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>

#include <random>

namespace Desktop
{
namespace
{
namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;
using Testing::Process;

// When a kill came, as the disk tells afterwards.
enum class EMoment
{
    BeforeWrite,
    InsideWrite,
    AfterWrite,
};

// Has the kernel kill a process in the very system call in which a file of the folder meets one of inotify's events.
class Tripwire
{
public:
    Tripwire(const Process& victim, const std::string& folder, std::uint32_t events) : _fd(inotify_init1(IN_CLOEXEC))
    {
        if (inotify_add_watch(_fd, folder.c_str(), events) < 0 || fcntl(_fd, F_SETOWN, victim.Id()) != 0 ||
            fcntl(_fd, F_SETSIG, SIGKILL) != 0 || fcntl(_fd, F_SETFL, O_ASYNC) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot watch " + folder);
    }

    Tripwire(const Tripwire&) = delete;
    ~Tripwire() { close(_fd); }

private:
    int _fd;
};

// The real program, killed while it quits.
class KilledGame : public RealGameTest
{
protected:
    // Starts the game from the old save, lets `kill` end it, and checks what the next start finds.
    EMoment Play(const std::function<void(Process&)>& kill) const
    {
        fs::remove_all(_saves);
        fs::create_directory(_saves);
        Engine::ReplaceFile(SavePath(_data), SaveFormat::Encode(_old));

        Process game = Start({"--data-dir", _data});
        EXPECT_TRUE(game.WaitFor(STARTED)) << game.Errors();
        kill(game);
        game.Wait();

        const EMoment moment = CheckSave();
        CheckNextStart();
        return moment;
    }

    const std::string _data = MakeDataFolder("data");
    const std::string _saves = fs::path(SavePath(_data)).parent_path();

private:
    // Only the new save carries the game's version.
    EMoment CheckSave() const
    {
        const Game::ModelsCtx save = ReadSave(_data);
        if (save == _old)
            return std::distance(fs::directory_iterator(_saves), {}) > 1 ? EMoment::InsideWrite : EMoment::BeforeWrite;

        EXPECT_EQ(save.GameVersion, SPANNER_VERSION);
        EXPECT_EQ(save.Game.value().Ms, _old.Game->Ms);
        EXPECT_EQ(save.Game->Stands, _old.Game->Stands);
        EXPECT_EQ(save.Game->Techs, _old.Game->Techs);
        return EMoment::AfterWrite;
    }

    // What the kill has left behind hinders neither the load nor the next save.
    void CheckNextStart() const
    {
        Process game = Start({"--data-dir", _data});
        EXPECT_TRUE(game.WaitFor(STARTED));
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Errors(), ::testing::HasSubstr("load; MainLoaded"));
        EXPECT_EQ(CheckSave(), EMoment::AfterWrite);
    }

    const Game::ModelsCtx _old =
        Testing::SaveAt(Testing::ShippedContent().Configs, {.Area = 2, .Progress = 0.5f, .Ms = 1234});
};

TEST_F(KilledGame, EveryStepOfTheWriteLeavesTheOldSaveOrTheNew)
{
    const std::pair<std::uint32_t, EMoment> steps[] = {{IN_CREATE, EMoment::InsideWrite},
                                                       {IN_MODIFY, EMoment::InsideWrite},
                                                       {IN_CLOSE_NOWRITE, EMoment::InsideWrite},
                                                       {IN_MOVED_TO, EMoment::AfterWrite}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE("inotify event " + std::to_string(step.first));
        const EMoment moment = Play([&](Process& game) {
            const Tripwire tripwire(game, _saves, step.first);
            game.Signal(SIGTERM);
            EXPECT_EQ(game.Wait(), -SIGKILL);
        });
        EXPECT_EQ(moment, step.second);
    }
}

// Run it with --gtest_repeat for a longer stretch.
TEST_F(KilledGame, AKillAtAnyTimeLeavesTheOldSaveOrTheNew)
{
    constexpr int KILLS = 10;

    std::chrono::duration<double> untilSaved{};
    Play([&](Process& game) {
        const Clock::time_point asked = Clock::now();
        game.Signal(SIGTERM);
        game.WaitFor("save main");
        untilSaved = Clock::now() - asked;
    });

    std::random_device random;
    std::map<EMoment, int> counts;
    for (int i = 0; i < KILLS; ++i)
        ++counts[Play([&](Process& game) {
            game.Signal(SIGTERM);
            std::this_thread::sleep_for(untilSaved * std::uniform_real_distribution(0.0, 1.5)(random));
            game.Signal(SIGKILL);
        })];
    std::cout << "kills before, inside and after the write: " << counts[EMoment::BeforeWrite] << ' '
              << counts[EMoment::InsideWrite] << ' ' << counts[EMoment::AfterWrite] << '\n';
}
}
}
