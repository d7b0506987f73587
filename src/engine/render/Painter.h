#pragma once

#include "engine/render/Bitmap.h"

struct SDL_Renderer;

namespace Engine
{
struct Footprint;
class Raster;

// Gives SDL its drawing orders. Each call changes only `piece` of the window, and a pixel comes out the same
// however the window is cut into pieces.
class Painter
{
public:
    virtual ~Painter() = default;

    // Whether the last frame is still there when the next one is drawn.
    virtual bool KeepsLastFrame() const = 0;

    virtual void Fill(const PixelRect& piece, Pixel color);
    virtual void Paint(const PixelRect& piece, const Raster& raster, const Footprint& footprint, unsigned alpha) = 0;

protected:
    explicit Painter(SDL_Renderer& renderer) : _renderer(renderer) {}

    SDL_Renderer& _renderer;
};
}
