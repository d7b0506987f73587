#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Sdl.h"

namespace Engine
{
// SDL's software renderer is quick only at plain copies and blends, and what it scales shifts with the clip.
// So whatever is faded, scaled or turned is worked out here, a tile at a time, and then blended as it is.
class SoftwarePainter final : public Painter
{
public:
    explicit SoftwarePainter(SDL_Renderer& renderer);

    bool KeepsLastFrame() const override { return true; }
    void Fill(const PixelRect& piece, Pixel color) override;
    void Paint(const PixelRect& piece, const Raster& raster, const Footprint& footprint, unsigned alpha) override;

private:
    // `shade(x, y, row)` fills in a row of pixels that begins at that place of the window.
    template <typename Shader>
    void Blend(const PixelRect& piece, const Shader& shade);

    Sdl::Ptr<SDL_Texture> _tile;
};
}
