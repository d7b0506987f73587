#include "desktop/services/SystemOpener.h"

#include "veskdebugconsole/Logger/VeskLogger.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <thread>

namespace Desktop
{
namespace
{
constexpr const char* OPENER = "xdg-open";

BOOST_DEFINE_ENUM_CLASS(EOpenerTag, Opener)

void ReportFailure(const std::string& target, const std::string& reason)
{
    VeskDebugConsole::VeskLogger::Warn(EOpenerTag::Opener, "cannot open \"" + target + "\": " + reason);
}

// The opener may become a browser that outlives the game, so it gets a session of its own and none of our files.
pid_t Spawn(std::string argument)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    std::string program = OPENER;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, OPENER, &files, &attributes, arguments.data(), environ);

    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), OPENER);
    return child;
}

void Reap(pid_t child, const std::string& target)
{
    int status = 0;
    if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status != 0)
        ReportFailure(target, std::string(OPENER) + " failed");
}
}

void OpenWithSystem(const std::string& target)
{
    try
    {
        // The opener knows no "--". No link starts with a dash, so such a target is a file's name.
        const pid_t child = Spawn(target.starts_with('-') ? "./" + target : target);
        std::thread(Reap, child, target).detach();
    }
    catch (const std::system_error& error)
    {
        ReportFailure(target, error.what());
    }
}
}
