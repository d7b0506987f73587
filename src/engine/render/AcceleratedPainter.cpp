/*
 * Draws one piece of a raster through SDL. Paint copies an aligned raster pixel for pixel and
 * passes a warped one to Warp, which draws it as two textured triangles. In both, the piece is
 * given in window pixels and limits what changes.
 */
#include "engine/render/AcceleratedPainter.h"

#include "engine/render/Footprint.h"
#include "engine/render/Raster.h"

#include <SDL.h>

namespace Engine
{
void AcceleratedPainter::Paint(const PixelRect& piece, const Raster& raster, const Footprint& footprint, unsigned alpha)
{
    if (footprint.Kind == Footprint::EKind::Warped)
        return Warp(piece, raster, footprint, alpha);

    // An empty rectangle moved into the window tells where the raster's first pixel lands. If that
    // is column 100 and the piece begins at 120, the copy starts 20 columns in, plus the rim.
    const PixelRect picture = footprint.InWindow({});
    const SDL_Rect source = Sdl::ToRect(piece.Moved(Raster::RIM - picture.Left, Raster::RIM - picture.Top));
    const SDL_Rect target = Sdl::ToRect(piece);
    SDL_Texture* texture = raster.Texture(_renderer);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopy(&_renderer, texture, &source, &target);
}

void AcceleratedPainter::Warp(const PixelRect& piece, const Raster& raster, const Footprint& footprint, unsigned alpha)
{
    // Texture coordinates span the rim as well, so the corner at 0, 0 lies one rim outside the
    // picture's own origin.
    const Vec2 size(raster.WithRim().Width(), raster.WithRim().Height());
    const auto corner = [&](float u, float v) {
        const Vec2 position = footprint.ToWindow.Apply(size * Vec2(u, v) - Vec2(Raster::RIM));
        return SDL_Vertex{{position.x, position.y}, {255, 255, 255, static_cast<Uint8>(alpha)}, {u, v}};
    };
    const SDL_Vertex triangles[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};

    const SDL_Rect clip = Sdl::ToRect(piece);
    SDL_RenderSetClipRect(&_renderer, &clip);
    SDL_RenderGeometry(&_renderer, raster.Texture(_renderer), triangles, std::size(triangles), nullptr, 0);
    // The clip stays set on the renderer, so it must be lifted or later drawing would be cut to
    // this piece.
    SDL_RenderSetClipRect(&_renderer, nullptr);
}
}
