#include "desktop/DisplayLossGuard.h"

#include "desktop/Failure.h"
#include "engine/Runtime.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace Desktop
{
namespace
{
// Xlib's handlers take no argument of ours.
Engine::Runtime* guarded = nullptr;
XErrorHandler formerErrorHandler = nullptr;
XIOErrorHandler formerLossHandler = nullptr;

// Xlib is only called between the game's frames, so the game is in a fit state to save. No destructor may run
// afterwards: SDL's would talk to the display.
[[noreturn]] void QuitAndExit(const std::string& reason)
{
    guarded->Quit();
    std::_Exit(ReportFailure(reason));
}
}

DisplayLossGuard::DisplayLossGuard(Engine::Runtime& runtime)
{
    guarded = &runtime;
    formerLossHandler = XSetIOErrorHandler([](Display*) -> int { QuitAndExit("the display has gone away"); });
    formerErrorHandler = XSetErrorHandler([](Display*, XErrorEvent* error) -> int {
        QuitAndExit("the display has refused the window, with X error " + std::to_string(error->error_code));
    });
}

DisplayLossGuard::~DisplayLossGuard()
{
    XSetErrorHandler(formerErrorHandler);
    XSetIOErrorHandler(formerLossHandler);
    guarded = nullptr;
}
}
