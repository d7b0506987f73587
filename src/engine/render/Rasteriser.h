#pragma once

#include "engine/render/PixelCache.h"
#include "engine/render/Raster.h"
#include "engine/text/IFontMetrics.h"

#include <optional>
#include <string>

namespace Engine
{
struct DrawCommand;
class Fonts;
struct Footprint;
class PictureFolder;
class Sprite;

// Turns the picture or text of a command into pixels, once for each size and colour.
class Rasteriser
{
public:
    Rasteriser(PictureFolder& pictures, const Fonts& fonts) : _pictures(pictures), _fonts(fonts) {}

    // Everything but the command's alpha is in the raster, which is valid until the frame ends.
    const Raster& Get(const DrawCommand& command, const Footprint& footprint);

    // The larger the window, the more is kept.
    void EndFrame(PixelSize window);

    void Clear();
    long CachedPixels() const;

private:
    // A sprite at a size.
    struct Shape
    {
        PixelSize Whole;
        PixelRect Part;
        // Left, top, right and bottom in the picture's units, and the pixels that one of those units takes.
        std::array<float, 4> Border{};
        float BorderScale = 0;
        std::string Path;

        auto operator<=>(const Shape&) const = default;
    };

    // A shape and all that is done to it.
    struct Look
    {
        Pixel Tint;
        Shape Picture;
        std::optional<Shape> Mask;
        std::optional<float> Flare;

        auto operator<=>(const Look&) const = default;
    };

    // A run of text in a bitmap.
    struct Lettering
    {
        Pixel Tint;
        PixelSize Size;
        int Left;
        int Baseline;
        float FontSize;
        EFontWeight Weight;
        std::string Utf8;

        auto operator<=>(const Lettering&) const = default;
    };

    static Shape ShapeOf(const Sprite& sprite, const Footprint& footprint);

    Bitmap Draw(const Lettering& lettering) const;
    Bitmap Draw(const Look& look);
    Bitmap Draw(const Shape& shape);
    Bitmap DrawSliced(const Shape& shape);
    const Bitmap& Source(const Shape& unsliced);

    PictureFolder& _pictures;
    const Fonts& _fonts;

    // Apart, so that growing bars and ticking timers, which are cheap to draw, never push out a costly picture.
    PixelCache<Shape, Bitmap> _sources;
    PixelCache<Look, Raster> _plain;
    PixelCache<Look, Raster> _derived;
    PixelCache<Lettering, Raster> _texts;
};
}
