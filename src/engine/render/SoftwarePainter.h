#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Sdl.h"

namespace Engine
{
// SDL's software renderer is quick only at plain copies and blends, and what it scales shifts with the clip.
// So every picture is laid out here, a tile at a time, faded, scaled or turned, and then passed on as it is.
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
    void Shade(const PixelRect& piece, bool isBlending, const Shader& shade);

    Sdl::Ptr<SDL_Texture> _tile;
};
}
