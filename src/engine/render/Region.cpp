/*
 * Keeps a set of rectangles free of overlaps while it is added to and cut into.
 */
#include "engine/render/Region.h"

namespace Engine
{
bool Region::Overlaps(const PixelRect& rect) const
{
    return std::ranges::any_of(_rects, [&](const PixelRect& own) { return own.Overlaps(rect); });
}

void Region::Cover(PixelRect rect)
{
    if (rect.IsEmpty())
        return;

    // The grown box may meet rectangles that the first one missed, so the search starts anew after
    // each join.
    const auto overlaps = [&rect](const PixelRect& own) { return own.Overlaps(rect); };
    for (auto met = std::ranges::find_if(_rects, overlaps); met != _rects.end();
         met = std::ranges::find_if(_rects, overlaps))
    {
        rect = rect.Union(*met);
        _rects.erase(met);
    }
    _rects.push_back(rect);
}

void Region::Remove(const PixelRect& hole)
{
    // The pieces are appended beyond count and miss the hole, so the last step erases just the
    // rectangles that were cut.
    for (std::size_t i = 0, count = _rects.size(); i < count; ++i)
        if (_rects[i].Overlaps(hole))
            for (const PixelRect& rest : _rects[i].Without(hole))
                if (!rest.IsEmpty())
                    _rects.push_back(rest);
    std::erase_if(_rects, [&](const PixelRect& own) { return own.Overlaps(hole); });
}
}
