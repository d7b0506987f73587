/*
 * Turns bitmaps into SDL surfaces and textures, and surfaces into bitmaps, with one pixel format
 * on the bitmap's side. What SDL creates here goes straight into an owning pointer, whose deleter
 * picks the matching call by type, and a failure to create or copy becomes an exception.
 */
#include "engine/render/Sdl.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Engine::Sdl
{
namespace
{
constexpr Uint32 FORMAT = SDL_PIXELFORMAT_ARGB8888;

int PitchOf(const Bitmap& bitmap)
{
    // In bytes, for rows that follow each other without a gap.
    return bitmap.Width() * static_cast<int>(sizeof(Pixel));
}
}

void Deleter::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void Deleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

void Deleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

void Deleter::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

void Fail(std::string_view action)
{
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

SDL_Rect ToRect(const PixelRect& rect)
{
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

Bitmap ToBitmap(const SDL_Surface& surface)
{
    Bitmap bitmap({surface.w, surface.h});
    // The surface's own pitch goes in, since its rows may be padded.
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, FORMAT,
                          bitmap.Pixels().data(), PitchOf(bitmap)) != 0)
        Fail("convert pixels");
    return bitmap;
}

Ptr<SDL_Surface> SurfaceOver(Bitmap& bitmap)
{
    // Freeing the surface leaves the pixels alone, but the bitmap must outlive it.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels().data(), bitmap.Width(), bitmap.Height(), 32,
                                                  PitchOf(bitmap), FORMAT),
               "create a surface");
}

Ptr<SDL_Texture> Upload(SDL_Renderer& renderer, const Bitmap& bitmap)
{
    auto texture = Own(SDL_CreateTexture(&renderer, FORMAT, SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height()),
                       "create a texture");
    if (SDL_UpdateTexture(texture.get(), nullptr, bitmap.Pixels().data(), PitchOf(bitmap)) != 0)
        Fail("fill a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // This filter mixes neighbouring pixels, which is why a raster needs its clear rim for smooth
    // edges.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}
}
