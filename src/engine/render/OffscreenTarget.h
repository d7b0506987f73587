#pragma once

#include "engine/render/Renderer.h"

namespace Engine
{
// The software renderer on a surface in memory, for tests, screenshots and benchmarks. Needs no display.
class OffscreenTarget
{
public:
    // The fonts must outlive this.
    OffscreenTarget(PixelSize size, std::string assetsFolder, const Fonts& fonts);

    Renderer& GetRenderer() { return _renderer; }

    // Draws what differs from the last list, and gives those pixels.
    Region Draw(const DrawList& commands) { return _renderer.Draw(commands); }
    void DrawInFull(const DrawList& commands);

    // Blends one translucent texture over the whole target: the yardstick for the cost of a frame.
    void BlendVeil();

    // 0xRRGGBB at a point of the screen, which is counted from the bottom-left corner as in the scene.
    std::uint32_t RgbAt(Vec2 point) const;

    Bitmap Snapshot() const { return Sdl::ToBitmap(*_surface); }
    void SavePng(const std::string& path) const;

private:
    Sdl::Ptr<SDL_Surface> _surface;
    Sdl::Ptr<SDL_Renderer> _sdlRenderer;
    Sdl::Ptr<SDL_Texture> _veil;
    Renderer _renderer;
};
}
