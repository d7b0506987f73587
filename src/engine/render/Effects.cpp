/*
 * Changes pictures in memory, pixel by pixel. Tint, Mask and Flare work in place, while
 * StretchMiddle builds a new bitmap by looking up a source pixel for each target pixel. Flare and
 * StretchMiddle take the position of the part within the whole, so that a cut-out gets the same
 * pixels as the full picture would.
 */
#include "engine/render/Effects.h"

namespace Engine::Effects
{
namespace
{
// In widths of the picture: how far the band reaches to each side, and how far its top leans to the right.
constexpr float FLARE_REACH = 0.16f;
constexpr float FLARE_LEAN = 0.2f;
constexpr float FLARE_BRIGHTNESS = 0.7f;

// One axis of a nine-slice picture.
struct SlicedAxis
{
    int MiddleBegin;
    int MiddleEnd;
    int Growth;

    int SourceOf(int target) const
    {
        if (target < MiddleBegin)
            return target;
        // This also catches a middle that has shrunk to nothing, so the division below never meets
        // a zero length.
        if (target >= MiddleEnd + Growth)
            return target - Growth;

        const long length = MiddleEnd - MiddleBegin;
        // With a middle from 10 to 20 and a growth of 30, target 25 gives 10 + 15 * 10 / 40, which
        // is source 13.
        return MiddleBegin + static_cast<int>((target - MiddleBegin) * length / (length + Growth));
    }
};
}

void Tint(Bitmap& bitmap, Pixel tint)
{
    if (WithAlpha(tint, 255) == OPAQUE_WHITE)
        return;

    for (Pixel& pixel : bitmap.Pixels())
    {
        const auto channel = [&](int shift) { return (pixel >> shift & 255) * (tint >> shift & 255) / 255 << shift; };
        pixel = (pixel & OPAQUE_BLACK) | channel(16) | channel(8) | channel(0);
    }
}

void Mask(Bitmap& bitmap, const Bitmap& mask)
{
    const auto cut = [](Pixel pixel, Pixel shape) { return Faded(pixel, AlphaOf(shape)); };
    std::ranges::transform(bitmap.Pixels(), mask.Pixels(), bitmap.Pixels().begin(), cut);
}

bool IsFlareInSight(float position)
{
    // The lean shifts the band by at most half its amount at the top or bottom edge, so positions
    // between about -0.26 and 1.26 count.
    return std::abs(position - 0.5f) < 0.5f + FLARE_REACH + FLARE_LEAN / 2;
}

void Flare(Bitmap& bitmap, float position, PixelSize whole, const PixelRect& part)
{
    for (int y = 0; y < bitmap.Height(); ++y)
    {
        // The half pixel measures from the row's centre. The band's middle moves right above the
        // picture's centre and left below it.
        const float middle = position + FLARE_LEAN * (0.5f - (part.Top + y + 0.5f) / whole.Height);
        const std::span<Pixel> row = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x)
        {
            const float nearness = Clamp01(1 - std::abs((part.Left + x + 0.5f) / whole.Width - middle) / FLARE_REACH);
            // White takes on the pixel's own alpha, so mixing brightens the colour and leaves
            // transparency as it was. The share peaks at about 179 of 256 in the band's middle.
            row[x] = Mix(row[x], WithAlpha(OPAQUE_WHITE, AlphaOf(row[x])), ToInt(nearness * FLARE_BRIGHTNESS * 256));
        }
    }
}

Bitmap StretchMiddle(const Bitmap& source, const PixelRect& middle, PixelSize whole, const PixelRect& part)
{
    const SlicedAxis across{middle.Left, middle.Right, whole.Width - source.Width()};
    const SlicedAxis down{middle.Top, middle.Bottom, whole.Height - source.Height()};

    // The columns are the same for every row, so they are worked out once.
    std::vector<int> columns;
    for (int x = part.Left; x < part.Right; ++x)
        columns.push_back(across.SourceOf(x));

    Bitmap result(part.Size());
    for (int y = 0; y < result.Height(); ++y)
    {
        const std::span<const Pixel> row = source.Row(down.SourceOf(part.Top + y));
        std::ranges::transform(columns, result.Row(y).begin(), [row](int x) { return row[x]; });
    }
    return result;
}
}
