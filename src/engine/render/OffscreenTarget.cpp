/*
 * Renders draw lists into a surface in memory through SDL's software renderer, and reads the
 * result back as single colours or a PNG file. The renderer writes into the surface, so the
 * surface has to exist first and outlive it.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL_image.h>

#include <stdexcept>

namespace Engine
{
OffscreenTarget::OffscreenTarget(PixelSize size, std::string assetsFolder, const Fonts& fonts)
    : _surface(Sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, size.Width, size.Height, 32, SDL_PIXELFORMAT_XRGB8888),
                        "create a surface")),
      _sdlRenderer(Sdl::Own(SDL_CreateSoftwareRenderer(_surface.get()), "create a renderer")),
      _renderer(*_sdlRenderer, std::move(assetsFolder), fonts)
{
}

void OffscreenTarget::DrawInFull(const DrawList& commands)
{
    // Without this, the renderer could reuse what it holds of the previous frame instead of
    // drawing everything.
    _renderer.Invalidate();
    _renderer.Draw(commands);
}

void OffscreenTarget::BlendVeil()
{
    if (!_veil)
        _veil = Sdl::Upload(*_sdlRenderer, Bitmap({_surface->w, _surface->h}, WithAlpha(OPAQUE_WHITE, 128)));
    SDL_RenderCopy(_sdlRenderer.get(), _veil.get(), nullptr, nullptr);
    // SDL may batch copies, and the surface shows the veil only once they are flushed.
    SDL_RenderFlush(_sdlRenderer.get());
    // The veil changed pixels behind the renderer's back, so its idea of the last frame no longer
    // holds.
    _renderer.Invalidate();
}

std::uint32_t OffscreenTarget::RgbAt(Vec2 point) const
{
    if (!Rect{{}, Vec2(_surface->w, _surface->h)}.Contains(point))
        throw std::out_of_range("the point lies outside the target");

    // Points count from the bottom and rows from the top: in a surface 100 high, y = 0 reads row
    // 99.
    const int row = _surface->h - 1 - ToInt(point.y);
    // The pitch is in bytes and may include padding, so it is used here instead of the width.
    const Pixel* pixels = static_cast<const Pixel*>(_surface->pixels) + row * _surface->pitch / sizeof(Pixel);
    return WithAlpha(pixels[ToInt(point.x)], 0);
}

void OffscreenTarget::SavePng(const std::string& path) const
{
    if (IMG_SavePNG(_surface.get(), path.c_str()) != 0)
        Sdl::Fail("write " + path);
}
}
