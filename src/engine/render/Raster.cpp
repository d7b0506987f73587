#include "engine/render/Raster.h"

namespace Engine
{
namespace
{
// A filter mixes in the colour of clear pixels too. Left black, they would give every edge a dark fringe.
void LendColourToClearNeighbours(Bitmap& bitmap)
{
    const int width = bitmap.Width();
    const std::span<Pixel> pixels = bitmap.Pixels();
    for (long i = width + 1; i < bitmap.Area() - width - 1; ++i)
    {
        if (AlphaOf(pixels[i]) == 0)
            continue;
        if (std::min({pixels[i - 1], pixels[i + 1], pixels[i - width], pixels[i + width]}) >= OPAQUE_BLACK)
            continue;

        for (const int step : {-width - 1, -width, -width + 1, -1, 1, width - 1, width, width + 1})
            if (AlphaOf(pixels[i + step]) == 0)
                pixels[i + step] = WithAlpha(pixels[i], 0);
    }
}

Bitmap AddRim(const Bitmap& picture)
{
    Bitmap result({picture.Width() + 2 * Raster::RIM, picture.Height() + 2 * Raster::RIM});
    for (int y = 0; y < picture.Height(); ++y)
        std::ranges::copy(picture.Row(y), result.Row(y + Raster::RIM).begin() + Raster::RIM);
    LendColourToClearNeighbours(result);
    return result;
}

PixelRect FindInk(const Bitmap& picture)
{
    PixelRect ink;
    for (int y = 0; y < picture.Height(); ++y)
    {
        const std::span<const Pixel> row = picture.Row(y);
        PixelRect line{0, y, picture.Width(), y + 1};
        while (!line.IsEmpty() && AlphaOf(row[line.Left]) == 0)
            ++line.Left;
        while (!line.IsEmpty() && AlphaOf(row[line.Right - 1]) == 0)
            --line.Right;
        ink = ink.Union(line);
    }
    return ink;
}

// Narrows the rectangle to the opaque pixels of a row that lie around the picture's middle column.
void NarrowToOpaque(PixelRect& rect, std::span<const Pixel> row)
{
    int left = static_cast<int>(row.size() / 2);
    int right = left;
    while (left > rect.Left && AlphaOf(row[left - 1]) == 255)
        --left;
    while (right < rect.Right && AlphaOf(row[right]) == 255)
        ++right;
    rect.Left = left;
    rect.Right = right;
}

// Grows from the centre outwards, which is where panels, cards and backdrops are opaque.
PixelRect FindOpaque(const Bitmap& picture)
{
    PixelRect best;
    PixelRect rect = PixelRect::Of(picture.Size());
    for (rect.Top = (picture.Height() - 1) / 2; rect.Top >= 0; --rect.Top)
    {
        rect.Bottom = picture.Height() - rect.Top;
        NarrowToOpaque(rect, picture.Row(rect.Top));
        NarrowToOpaque(rect, picture.Row(rect.Bottom - 1));
        if (rect.Area() > best.Area())
            best = rect;
    }
    return best;
}
}

Raster::Raster(const Bitmap& picture) : _withRim(AddRim(picture)), _ink(FindInk(picture)), _opaque(FindOpaque(picture))
{
}

SDL_Texture* Raster::Texture(SDL_Renderer& renderer) const
{
    if (!_texture)
        _texture = Sdl::Upload(renderer, _withRim);
    return _texture.get();
}
}
