#pragma once

#include "engine/render/Bitmap.h"
#include "support/Process.h"

namespace Desktop
{
// An X server of its own, without a window manager, which a test looks at and clicks on.
class VirtualScreen
{
public:
    explicit VirtualScreen(Engine::PixelSize size);

    // The variables that put the game on this screen.
    Testing::Process::Words Variables() const { return {"DISPLAY=" + _name, "SDL_RENDER_DRIVER=software"}; }

    Engine::Bitmap Read(const Engine::PixelRect& area) const;
    void Click(int x, int y) const;

    // Gives the keyboard focus to the window with this title and takes it away, as a switch to another program does.
    void SwitchAwayFrom(const std::string& title) const;

    void Unplug() { _server.Signal(SIGTERM); }

private:
    void RunXdotool(Testing::Process::Words words) const;

    Testing::Process _server;
    std::string _name;
};
}
