#pragma once

#include "engine/core/Transform.h"
#include "engine/render/PixelRect.h"

namespace Engine
{
struct DrawCommand;
class PictureFolder;

// Where a command lands in the window, and how many pixels its picture or text is given.
struct Footprint
{
    enum class EKind
    {
        // Bounds is filled with one colour; there is no raster.
        Fill,
        // Each pixel of the raster is one pixel of the window.
        Aligned,
        // The raster is scaled, turned or mirrored.
        Warped,
    };

    static Footprint Of(const DrawCommand& command, PixelSize window, PictureFolder& pictures);

    EKind Kind = EKind::Fill;

    // The pixels of the window that the command may change.
    PixelRect Bounds;

    // The size of the whole picture, and the part of it that is worth rasterising.
    PixelSize Whole;
    PixelRect Part;
    float PixelsPerUnit = 1;

    // From the pixels of Part to those of the window.
    Transform ToWindow;

    // For text: where in Part the baseline begins.
    int TextLeft = 0;
    int Baseline = 0;

    // For an aligned raster: where some of its pixels land.
    PixelRect InWindow(const PixelRect& pixels) const
    {
        return pixels.Moved(ToInt(ToWindow.Origin.x), ToInt(ToWindow.Origin.y));
    }
};
}
