/*
 * Starts a child program with its output sent to files in a temporary folder, then watches it by
 * polling. Waiting, signalling and destruction go through HasEnded, which alone collects the exit
 * status and keeps it, so the other methods can ask again after the end.
 */
#pragma once

#include "engine/storage/Files.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <vector>

namespace Testing
{
// A program run in the root folder, with no variables but those given. It does not outlive this object.
class Process
{
public:
    using Words = std::vector<std::string>;

    Process(Words command, Words environment)
    {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, (_streams / "out").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&files, 2, (_streams / "err").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addchdir_np(&files, "/");
        // The spawn call returns its error instead of setting errno. The two pointer arrays are
        // temporaries that live until the call is over.
        const int error = posix_spawnp(&_id, command[0].c_str(), &files, nullptr, Pointers(command).data(),
                                       Pointers(environment).data());
        posix_spawn_file_actions_destroy(&files);
        if (error != 0)
            throw std::system_error(error, std::generic_category(), command[0]);
    }

    Process(const Process&) = delete;

    ~Process()
    {
        Signal(SIGTERM);
        if (!WaitUntil([this] { return HasEnded(); }))
            Signal(SIGKILL);
    }

    std::string Output() const { return Engine::ReadFile(_streams / "out", 1 << 20); }
    std::string Errors() const { return Engine::ReadFile(_streams / "err", 1 << 20); }

    pid_t Id() const { return _id; }

    bool HasEnded()
    {
        // waitpid collects a child only once, so the result is kept and not asked for again. Exit
        // status 3 gives 3, death by SIGKILL gives -9.
        if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id)
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return _status.has_value();
    }

    void Signal(int signal)
    {
        // An uncollected child keeps its id, while after collection the system may give the id to
        // another process, which must not get the signal.
        if (!HasEnded())
            kill(_id, signal);
    }

    void Suspend()
    {
        Signal(SIGSTOP);
        siginfo_t info{};
        // SIGSTOP may take effect only after kill has returned, so this blocks until the child has
        // stopped or ended. WNOWAIT leaves an exit status for HasEnded to collect.
        waitid(P_PID, _id, &info, WSTOPPED | WEXITED | WNOWAIT);
    }

    // Whether the text appeared on standard error before the program ended.
    bool WaitFor(std::string_view text)
    {
        const auto hasAppeared = [&] { return Errors().find(text) != std::string::npos; };
        WaitUntil([&] { return hasAppeared() || HasEnded(); });
        // Looks again, as the text may have been written between the last read and the end of the
        // program.
        return hasAppeared();
    }

    // The exit status, or minus the signal that killed it.
    int Wait()
    {
        if (!WaitUntil([this] { return HasEnded(); }))
            throw std::runtime_error("the program hangs: " + Errors());
        return *_status;
    }

    // The limit only keeps a hang from lasting for ever.
    template <typename Condition>
    static bool WaitUntil(const Condition& isMet)
    {
        // 12000 tries with pauses of 10 ms make at least two minutes.
        for (int tries = 0; tries < 12000; ++tries)
        {
            if (isMet())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    static std::vector<char*> Pointers(Words& words)
    {
        std::vector<char*> pointers;
        for (std::string& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    TempFolder _streams;
    pid_t _id = 0;
    std::optional<int> _status;
};
}
