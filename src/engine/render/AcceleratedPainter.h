/*
 * Paints rasters as SDL textures, with alpha handed over at drawing time, so the raster's pixels
 * need no change when a picture fades or moves.
 */
#pragma once

#include "engine/render/Painter.h"

namespace Engine
{
// Leaves fading, scaling and turning to the graphics card.
class AcceleratedPainter final : public Painter
{
public:
    explicit AcceleratedPainter(SDL_Renderer& renderer) : Painter(renderer) {}

    bool KeepsLastFrame() const override { return false; }
    void Paint(const PixelRect& piece, const Raster& raster, const Footprint& footprint, unsigned alpha) override;

private:
    void Warp(const PixelRect& piece, const Raster& raster, const Footprint& footprint, unsigned alpha);
};
}
