#pragma once

#include <algorithm>
#include <array>
#include <compare>

namespace Engine
{
// A width and a height in whole pixels.
struct PixelSize
{
    int Width = 0;
    int Height = 0;

    auto operator<=>(const PixelSize&) const = default;
};

// Whole pixels of a bitmap or a window. Here, unlike in the scene, y points down. Right and Bottom lie just outside.
struct PixelRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static PixelRect Of(PixelSize size) { return {0, 0, size.Width, size.Height}; }

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    PixelSize Size() const { return {Width(), Height()}; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(Width()) * Height(); }

    PixelRect Moved(int x, int y) const { return {Left + x, Top + y, Right + x, Bottom + y}; }
    bool Overlaps(const PixelRect& other) const { return !Intersection(other).IsEmpty(); }

    PixelRect Intersection(const PixelRect& other) const
    {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }

    PixelRect Union(const PixelRect& other) const
    {
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }

    // What lies above, below, left and right of the hole. Any of the four may be empty.
    std::array<PixelRect, 4> Without(const PixelRect& hole) const
    {
        const PixelRect cut = Intersection(hole);
        if (cut.IsEmpty())
            return {*this};
        return {{{Left, Top, Right, cut.Top},
                 {Left, cut.Bottom, Right, Bottom},
                 {Left, cut.Top, cut.Left, cut.Bottom},
                 {cut.Right, cut.Top, Right, cut.Bottom}}};
    }

    auto operator<=>(const PixelRect&) const = default;
};
}
