#pragma once

#include "engine/platform/IDisplay.h"
#include "engine/render/Renderer.h"

namespace Desktop
{
// The game's window, which stands in for a phone's screen. It needs a Video.
class Window final : public Engine::IDisplay
{
public:
    static constexpr Engine::PixelSize MIN_SIZE{240, 400};

    // Without a size it is a portrait that fits the display. The fonts must outlive it.
    Window(std::optional<Engine::PixelSize> size, Engine::Bitmap icon, std::string assetsFolder,
           const Engine::Fonts& fonts);

    Engine::Vec2 Size() const override { return _size; }
    Engine::Rect SafeArea() const override { return {{}, _size}; }
    float Dpi() const override;
    Engine::EOrientation Orientation() const override { return Engine::EOrientation::Portrait; }

    // A window cannot be turned.
    void SetLandscapeAllowed(bool) override {}

    // The size in the units of mouse events, which on a dense display are larger than pixels.
    Engine::Vec2 SizeInPoints() const;

    // Takes in a new size.
    void Measure();

    Engine::Renderer& GetRenderer() { return _renderer; }

    // Draws and presents what differs from the last list.
    void Show(const Engine::DrawList& commands);

private:
    Engine::Sdl::Ptr<SDL_Window> _window;
    Engine::Sdl::Ptr<SDL_Renderer> _sdlRenderer;
    Engine::Renderer _renderer;
    Engine::Vec2 _size{};
};
}
