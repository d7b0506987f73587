/*
 * Makes the pixels of a draw command and keeps them for later frames. Get gathers what affects
 * them in a key, a Lettering for text or a Look for a sprite, and on a miss in the cache a Draw
 * overload builds the bitmap. Sprites with a picture also go through a cache of untinted sources,
 * which several looks can share.
 */
#include "engine/render/Rasteriser.h"

#include "engine/render/Effects.h"
#include "engine/render/Fonts.h"
#include "engine/render/Footprint.h"
#include "engine/render/PictureFolder.h"
#include "engine/scene/DrawCommand.h"

namespace Engine
{
namespace
{
// The pixels along one axis of a nine-slice source.
struct Slices
{
    int MiddleBegin;
    int MiddleEnd;
    int Length;
};

// The middle gets a pixel even if the picture leaves it no room, so that there is something to stretch.
Slices Slice(float before, float after, float length, float scale, int targetLength)
{
    // At scale 2, borders of 10 and 10 in a length of 40 give 20, 60 and 80 for a target of 100. A
    // target of 30 leaves the last border 10 pixels and the middle none: 20, 20 and 30.
    const int first = std::clamp(RoundToInt(before * scale), 0, targetLength);
    const int last = std::clamp(RoundToInt(after * scale), 0, targetLength - first);
    const int middle =
        std::min(std::max(RoundToInt((length - before - after) * scale), 1), targetLength - first - last);
    return {first, first + middle, first + middle + last};
}
}

const Raster& Rasteriser::Get(const DrawCommand& command, const Footprint& footprint)
{
    // The alpha is left to the painter, so a command that fades keeps finding the same raster.
    const Pixel tint = WithAlpha(ToPixel(command.Tint), 255);
    if (const TextRun* run = command.Text.get())
    {
        const Lettering lettering{.Tint = tint,
                                  .Size = footprint.Part.Size(),
                                  .Left = footprint.TextLeft,
                                  .Baseline = footprint.Baseline,
                                  .FontSize = run->Size * footprint.PixelsPerUnit,
                                  .Weight = run->Weight,
                                  .Utf8 = run->Utf8};
        return _texts.Get(lettering, [&] { return Raster(Draw(lettering)); });
    }

    Look look{tint, ShapeOf(command.Picture, footprint)};
    if (command.Mask)
        look.Mask = ShapeOf(command.Mask, footprint);
    // A flare out of sight stays out of the key, so that the look equals one without a flare.
    if (command.FlarePosition && Effects::IsFlareInSight(*command.FlarePosition))
        look.Flare = command.FlarePosition;

    auto& cache = command.Picture.IsSliced() || look.Flare ? _derived : _plain;
    return cache.Get(look, [&] { return Raster(Draw(look)); });
}

void Rasteriser::EndFrame(PixelSize window)
{
    // The shares add up to five windows: at 1000 by 800, that is 400,000 pixels for sources,
    // 2,000,000 plain, 1,200,000 derived and 400,000 for texts.
    const long pixels = PixelRect::Of(window).Area();
    _sources.EndFrame(pixels / 2);
    _plain.EndFrame(pixels * 5 / 2);
    _derived.EndFrame(pixels * 3 / 2);
    _texts.EndFrame(pixels / 2);
}

void Rasteriser::Clear()
{
    _sources.Clear();
    _plain.Clear();
    _derived.Clear();
    _texts.Clear();
}

long Rasteriser::CachedPixels() const
{
    return _sources.Pixels() + _plain.Pixels() + _derived.Pixels() + _texts.Pixels();
}

Rasteriser::Shape Rasteriser::ShapeOf(const Sprite& sprite, const Footprint& footprint)
{
    const Insets& border = sprite.Border();
    return {.Whole = footprint.Whole,
            .Part = footprint.Part,
            .Border = {border.Left, border.Top, border.Right, border.Bottom},
            .BorderScale = sprite.IsSliced() ? sprite.BorderScale() * footprint.PixelsPerUnit : 0,
            .Path = std::string(sprite.Path())};
}

Bitmap Rasteriser::Draw(const Lettering& lettering) const
{
    Bitmap bitmap(lettering.Size);
    _fonts.Draw(lettering.Utf8, lettering.Weight, lettering.FontSize, lettering.Left, lettering.Baseline, bitmap);
    Effects::Tint(bitmap, lettering.Tint);
    return bitmap;
}

Bitmap Rasteriser::Draw(const Look& look)
{
    Bitmap bitmap = Draw(look.Picture);
    Effects::Tint(bitmap, look.Tint);
    if (look.Mask)
        Effects::Mask(bitmap, Draw(*look.Mask));
    if (look.Flare)
        Effects::Flare(bitmap, *look.Flare, look.Picture.Whole, look.Picture.Part);
    return bitmap;
}

Bitmap Rasteriser::Draw(const Shape& shape)
{
    if (shape.Path.empty())
        return Bitmap(shape.Part.Size(), OPAQUE_WHITE);
    // Source's bitmap is copied on return, so the tint and mask put on it later leave the cached
    // one alone.
    return shape.BorderScale > 0 ? DrawSliced(shape) : Source(shape);
}

// The slices are put together in one bitmap, so that no scale or turn can open a seam between them.
Bitmap Rasteriser::DrawSliced(const Shape& shape)
{
    const auto [left, top, right, bottom] = shape.Border;
    const Vec2 units = _pictures.Get(shape.Path).Size();
    // Borders that do not fit shrink together: 20 and 20 units at scale 2 want 80 pixels, but in a
    // width of 60 the scale drops to 1.5.
    const float scale =
        std::min({shape.BorderScale, shape.Whole.Width / (left + right), shape.Whole.Height / (top + bottom)});

    const Slices across = Slice(left, right, units.x, scale, shape.Whole.Width);
    const Slices down = Slice(top, bottom, units.y, scale, shape.Whole.Height);
    const PixelSize size{across.Length, down.Length};
    const PixelRect middle{across.MiddleBegin, down.MiddleBegin, across.MiddleEnd, down.MiddleEnd};
    // The size of the source depends on the target only where that is tight, so a bar that grows
    // can reuse one source.
    const Bitmap& source = Source({.Whole = size, .Part = PixelRect::Of(size), .Path = shape.Path});
    return Effects::StretchMiddle(source, middle, shape.Whole, shape.Part);
}

const Bitmap& Rasteriser::Source(const Shape& unsliced)
{
    return _sources.Get(unsliced,
                        [&] { return _pictures.Get(unsliced.Path).Rasterise(unsliced.Whole, unsliced.Part); });
}
}
