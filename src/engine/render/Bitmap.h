/*
 * Pixels packed into 32 bits, the arithmetic on them, and a bitmap that owns a block of them. The
 * channel functions work on whole integers without branches, which suits loops over every pixel.
 * Rows lie back to back without padding, so Row finds its span from the width alone and expects a
 * row inside the bitmap.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{
// 0xAARRGGBB, with straight alpha.
using Pixel = std::uint32_t;

constexpr Pixel OPAQUE_BLACK = 0xFF000000;
constexpr Pixel OPAQUE_WHITE = 0xFFFFFFFF;

inline Pixel ToPixel(Color color)
{
    // Alpha moves from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
    const std::uint32_t rgba = color.ToRgba();
    return rgba >> 8 | rgba << 24;
}

constexpr unsigned AlphaOf(Pixel pixel)
{
    return pixel >> 24;
}

constexpr Pixel WithAlpha(Pixel pixel, unsigned alpha)
{
    return (pixel & 0xFFFFFF) | alpha << 24;
}

// Keeps share / 255 of the pixel's alpha.
constexpr Pixel Faded(Pixel pixel, unsigned share)
{
    // The added one makes both ends exact: alpha 200 stays 200 at share 255 and becomes 0 at share
    // 0.
    return WithAlpha(pixel, AlphaOf(pixel) * (share + 1) >> 8);
}

// Goes share / 256 of the way from one pixel to the other, two channels at a time.
constexpr Pixel Mix(Pixel from, Pixel to, unsigned share)
{
    constexpr Pixel EVEN = 0x00FF00FF;
    // Each channel has eight free bits above it, and the weights add up to 256, so the largest
    // sum, 255 * 256, cannot spill into its neighbour. The share must therefore stay within 0 to
    // 256.
    const Pixel redBlue = (from & EVEN) * (256 - share) + (to & EVEN) * share;
    const Pixel alphaGreen = (from >> 8 & EVEN) * (256 - share) + (to >> 8 & EVEN) * share;
    // Alpha and green were shifted down before the multiplication, so their results already stand
    // in the right bytes.
    return (redBlue >> 8 & EVEN) | (alphaGreen & ~EVEN);
}

// Pixels in memory, row by row from the top.
class Bitmap
{
public:
    explicit Bitmap(PixelSize size, Pixel fill = 0) : _size(size), _pixels(PixelRect::Of(size).Area(), fill) {}

    PixelSize Size() const { return _size; }
    int Width() const { return _size.Width; }
    int Height() const { return _size.Height; }
    long Area() const { return std::ssize(_pixels); }

    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    std::span<Pixel> Row(int y) { return Pixels().subspan(static_cast<std::size_t>(y) * Width(), Width()); }
    std::span<const Pixel> Row(int y) const { return Pixels().subspan(static_cast<std::size_t>(y) * Width(), Width()); }

    bool operator==(const Bitmap&) const = default;

private:
    PixelSize _size;
    std::vector<Pixel> _pixels;
};
}
