#include "desktop/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace Desktop
{
namespace
{
namespace Sdl = Engine::Sdl;

constexpr const char* TITLE = "Spanner Street";
constexpr int USUAL_HEIGHT = 960;

// However large the window, it passes for a phone and not for a tablet.
constexpr float DIAGONAL_INCHES = 6;

// Taller than usual on a very large display, and with room for a title bar on a small one.
Engine::PixelSize FitDisplay()
{
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        Sdl::Fail("measure the display");

    const int height = std::min({std::max(USUAL_HEIGHT, room.h * 2 / 3), room.h * 9 / 10, room.w * 16 / 9});
    const int step = std::max(height, Window::MIN_SIZE.Width * 2) / 16;
    return {step * 9, step * 16};
}

// Hidden, because SDL may have to make the window anew for its renderer.
Sdl::Ptr<SDL_Window> CreateWindow(Engine::PixelSize size)
{
    return Sdl::Own(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    "open a window");
}

// Without a graphics card, OpenGL is imitated on the processor, at many times the cost of the software renderer.
bool IsImitation(SDL_Renderer& renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (!std::string_view(info.name).starts_with("opengl"))
        return false;

    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* device = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return device && (SDL_strstr(device, "llvmpipe") || SDL_strstr(device, "softpipe"));
}

// The player's choice in SDL_RENDER_DRIVER holds.
Sdl::Ptr<SDL_Renderer> CreateRenderer(SDL_Window& window)
{
    // X11 takes the changed pixels directly; by default SDL would pass the whole surface through OpenGL.
    const bool isX11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    if (isX11)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    Sdl::Ptr<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
    if (renderer && (!isX11 || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !IsImitation(*renderer)))
        return renderer;

    renderer.reset();
    return Sdl::Own(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE), "draw in the window");
}
}

Window::Window(std::optional<Engine::PixelSize> size, Engine::Bitmap icon, std::string assetsFolder,
               const Engine::Fonts& fonts)
    : _window(CreateWindow(size ? *size : FitDisplay())), _sdlRenderer(CreateRenderer(*_window)),
      _renderer(*_sdlRenderer, std::move(assetsFolder), fonts)
{
    SDL_SetWindowMinimumSize(_window.get(), MIN_SIZE.Width, MIN_SIZE.Height);
    SDL_SetWindowIcon(_window.get(), Sdl::SurfaceOver(icon).get());
    SDL_ShowWindow(_window.get());
    Measure();
}

float Window::Dpi() const
{
    return std::hypot(_size.x, _size.y) / DIAGONAL_INCHES;
}

Engine::Vec2 Window::SizeInPoints() const
{
    Engine::PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.Width, &size.Height);
    return Engine::Vec2(size.Width, size.Height);
}

void Window::Measure()
{
    Engine::PixelSize size;
    SDL_GetRendererOutputSize(_sdlRenderer.get(), &size.Width, &size.Height);
    _size = Engine::Vec2(size.Width, size.Height);
    _renderer.Invalidate();
}

void Window::Show(const Engine::DrawList& commands)
{
    const Engine::Region drawn = _renderer.Draw(commands);
    if (drawn.IsEmpty())
        return;
    if (!_renderer.KeepsLastFrame())
        return SDL_RenderPresent(_sdlRenderer.get());

    // The software renderer draws on the window's surface, and would present all of it.
    std::vector<SDL_Rect> rects;
    std::ranges::transform(drawn.Rects(), std::back_inserter(rects), Sdl::ToRect);
    SDL_UpdateWindowSurfaceRects(_window.get(), rects.data(), static_cast<int>(rects.size()));
}
}
