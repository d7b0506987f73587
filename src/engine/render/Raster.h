#pragma once

#include "engine/render/Sdl.h"

namespace Engine
{
// A finished picture, with what is known about its transparency.
class Raster
{
public:
    // Bitmap and texture have a clear rim around the picture, so that its edges are smooth when it is turned.
    static constexpr int RIM = 1;

    explicit Raster(const Bitmap& picture);

    const Bitmap& WithRim() const { return _withRim; }
    long Area() const { return _withRim.Area(); }

    // Made when first asked for: the software painter does without, and so keeps no pixel twice.
    SDL_Texture* Texture(SDL_Renderer& renderer) const;

    // In the picture's pixels: nothing shows outside the first, and nothing shows through the second.
    const PixelRect& Ink() const { return _ink; }
    const PixelRect& Opaque() const { return _opaque; }

private:
    Bitmap _withRim;
    mutable Sdl::Ptr<SDL_Texture> _texture;
    PixelRect _ink;
    PixelRect _opaque;
};
}
