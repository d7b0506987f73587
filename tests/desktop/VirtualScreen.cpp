/*
 * Runs a private X server and lets a test read its pixels, click on it and move its keyboard
 * focus. The constructor waits until the server has told its display number, since all later work
 * reaches the server by that name, through a short Xlib connection or through xdotool.
 */
#include "desktop/VirtualScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace Desktop
{
using std::to_string;
using Testing::Process;

namespace
{
auto Connect(const std::string& name)
{
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name.c_str()), XCloseDisplay);
    if (!display)
        throw std::runtime_error("cannot connect to the display " + name);
    return display;
}
}

// Without -noreset the server would start afresh whenever its last client leaves, and refuse the next meanwhile.
VirtualScreen::VirtualScreen(Engine::PixelSize size)
    : _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
               to_string(size.Width) + 'x' + to_string(size.Height) + "x24"},
              {})
{
    // The server prints the number of its display and a line break. Waiting for the break avoids
    // reading half a number: "12" and a break become ":12".
    const auto isReady = [this] { return _server.Output().ends_with('\n'); };
    Process::WaitUntil([&] { return isReady() || _server.HasEnded(); });
    if (!isReady())
        throw std::runtime_error("Xvfb has not started: " + _server.Errors());
    _name = ':' + to_string(std::stoi(_server.Output()));
}

Engine::Bitmap VirtualScreen::Read(const Engine::PixelRect& area) const
{
    const auto display = Connect(_name);
    XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), area.Left, area.Top, area.Width(),
                              area.Height(), AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("cannot read the display " + _name);

    Engine::Bitmap picture(area.Size());
    // The screen has 24 bits of colour and no alpha, so each pixel is made opaque.
    for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x)
            picture.Row(y)[x] = Engine::WithAlpha(XGetPixel(image, x, y), 255);
    XDestroyImage(image);
    return picture;
}

void VirtualScreen::Click(int x, int y) const
{
    RunXdotool({"mousemove", to_string(x), to_string(y), "click", "1"});
}

void VirtualScreen::SwitchAwayFrom(const std::string& title) const
{
    // With --sync the window has the focus before the next line takes it away, so the game sees a
    // real loss.
    RunXdotool({"search", "--onlyvisible", "--name", title, "windowfocus", "--sync"});
    XSetInputFocus(Connect(_name).get(), None, RevertToNone, CurrentTime);
}

void VirtualScreen::RunXdotool(Process::Words words) const
{
    words.insert(words.begin(), "xdotool");
    Process xdotool(words, Variables());
    if (xdotool.Wait() != 0)
        throw std::runtime_error("xdotool " + words[1] + " has failed: " + xdotool.Errors());
}
}
