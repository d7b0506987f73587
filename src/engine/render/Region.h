#pragma once

#include "engine/render/PixelRect.h"

#include <vector>

namespace Engine
{
// A set of pixels, as rectangles that do not overlap.
class Region
{
public:
    const std::vector<PixelRect>& Rects() const { return _rects; }
    bool IsEmpty() const { return _rects.empty(); }
    bool Overlaps(const PixelRect& rect) const;

    // May add more than the rectangle: it joins those that it overlaps in one box, which keeps them few.
    void Cover(PixelRect rect);

    void Remove(const PixelRect& hole);

private:
    std::vector<PixelRect> _rects;
};
}
