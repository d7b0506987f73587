#include "desktop/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace Desktop::QuitSignals
{
namespace
{
std::atomic<bool> hasArrived = false;

void Handle(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}
}

void Catch()
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        Handle(signal, [](int) { hasArrived = true; });

    // A closed log pipe must not end the game unsaved. SIG_IGN would be inherited by the programs that it starts.
    Handle(SIGPIPE, [](int) {});
}

bool HasArrived()
{
    return hasArrived;
}
}
