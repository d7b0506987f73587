#include "desktop/Video.h"

#include "engine/render/Sdl.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace Desktop
{
namespace
{
bool IsSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void OfferOnlyRealDisplays()
{
    std::string drivers = IsSet("DISPLAY") ? "x11," : "";
    if (IsSet("WAYLAND_DISPLAY") && IsSet("XDG_RUNTIME_DIR"))
        drivers += "wayland,";
    if (drivers.empty())
        throw std::runtime_error("there is no display: start the game from an X11 or Wayland desktop");

    drivers.pop_back();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
}
}

Video::Video()
{
    if (!IsSet("SDL_VIDEODRIVER"))
        OfferOnlyRealDisplays();

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    // SDL's defaults are those of a full-screen game.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Engine::Sdl::Fail("open the display");

    // Nothing is typed into the game, and an input method would swallow its keys.
    SDL_StopTextInput();
}

Video::~Video()
{
    SDL_Quit();
}
}
