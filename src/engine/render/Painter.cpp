#include "engine/render/Painter.h"

#include "engine/render/Footprint.h"
#include "engine/render/Raster.h"

#include <SDL.h>

namespace Engine
{
void Painter::Fill(const PixelRect& piece, Pixel color)
{
    const SDL_Rect target = Sdl::ToRect(piece);
    SDL_SetRenderDrawBlendMode(&_renderer, AlphaOf(color) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&_renderer, color >> 16 & 255, color >> 8 & 255, color & 255, AlphaOf(color));
    SDL_RenderFillRect(&_renderer, &target);
}

void Painter::Copy(const PixelRect& piece, const Raster& raster, const Footprint& footprint, bool isBlending)
{
    if (piece.IsEmpty())
        return;

    const PixelRect picture = footprint.InWindow({});
    const SDL_Rect source = Sdl::ToRect(piece.Moved(Raster::RIM - picture.Left, Raster::RIM - picture.Top));
    const SDL_Rect target = Sdl::ToRect(piece);
    SDL_SetTextureBlendMode(raster.Texture(), isBlending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&_renderer, raster.Texture(), &source, &target);
}
}
