/*
 * Fills a rectangle with one colour through SDL, and switches blending off for an opaque colour,
 * which simply replaces what lies below.
 */
#include "engine/render/Painter.h"

#include "engine/render/Sdl.h"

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
}
