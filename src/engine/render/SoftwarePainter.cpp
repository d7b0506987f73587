/*
 * Computes pixels row by row on the processor and hands them to SDL through one small streaming
 * texture. Fill and Paint choose a shader; Shade cuts the piece into tiles, has the shader write
 * each row, and copies the tile to its place. Shaders are given window coordinates, so a pixel
 * does not depend on the tile or piece it falls in. Opaque fills skip all this and go to the base
 * class.
 */
#include "engine/render/SoftwarePainter.h"

#include "engine/render/Footprint.h"
#include "engine/render/Raster.h"

#include <SDL.h>

namespace Engine
{
namespace
{
// Small enough to stay in the processor's cache between being written and being blended.
constexpr PixelSize TILE{512, 32};

// Reads a warped raster through a bilinear filter. It counts in 1/65536 of a pixel, because whole numbers add up to
// the same place from wherever a row begins.
class Sampler
{
public:
    Sampler(const Raster& raster, const Footprint& footprint, unsigned alpha)
        : _bitmap(raster.WithRim()), _bounds(footprint.Bounds), _alpha(alpha)
    {
        const Transform& map = footprint.ToWindow;
        const Transform turn{map.AxisX, map.AxisY};
        const Vec2 firstCentre = Vec2(_bounds.Left, _bounds.Top) + 0.5f;
        // Shifts from pixel centres to indices in the rimmed bitmap: the centre of the picture's
        // first pixel, 0.5, becomes 0.5 + 1 - 0.5 = 1, just past the rim. If the map cannot be
        // undone, the place is -0.5 and the steps are 0, so Sample gives clear pixels throughout.
        _first = ToFixed(map.Unapply(firstCentre).value_or(Vec2(-Raster::RIM)) + (Raster::RIM - 0.5f));
        _perColumn = ToFixed(turn.Unapply({1, 0}).value_or(Vec2{}));
        _perRow = ToFixed(turn.Unapply({0, 1}).value_or(Vec2{}));
    }

    void operator()(int x, int y, std::span<Pixel> row) const
    {
        // Counted from the footprint's corner, not from the piece's, so that every cut lands on
        // the same places.
        Fixed place = _first + _perColumn * Fixed(x - _bounds.Left) + _perRow * Fixed(y - _bounds.Top);
        for (Pixel& pixel : row)
        {
            pixel = Sample(place);
            place += _perColumn;
        }
    }

private:
    using Fixed = glm::vec<2, std::int64_t>;

    static Fixed ToFixed(Vec2 v) { return {RoundToInt(v.x * 65536), RoundToInt(v.y * 65536)}; }

    Pixel Sample(Fixed place) const
    {
        // The shift rounds down, so -0.5 becomes -1 and is caught below. The last column and row
        // are refused as well, since the filter also reads the pixel to the right and the one
        // below.
        const std::int64_t x = place.x >> 16;
        const std::int64_t y = place.y >> 16;
        if (x < 0 || y < 0 || x >= _bitmap.Width() - 1 || y >= _bitmap.Height() - 1)
            return 0;

        const Pixel* upper = &_bitmap.Pixels()[y * _bitmap.Width() + x];
        const Pixel* lower = upper + _bitmap.Width();
        if (upper[0] == upper[1] && upper[0] == lower[0] && upper[0] == lower[1])
            return Faded(upper[0], _alpha);

        // The upper eight bits of the fraction: 1.25 is 81920, which gives 64 of 256.
        const unsigned across = place.x >> 8 & 255;
        const unsigned down = place.y >> 8 & 255;
        return Faded(Mix(Mix(upper[0], upper[1], across), Mix(lower[0], lower[1], across), down), _alpha);
    }

    const Bitmap& _bitmap;
    PixelRect _bounds;
    unsigned _alpha;
    Fixed _first{};
    Fixed _perColumn{};
    Fixed _perRow{};
};
}

SoftwarePainter::SoftwarePainter(SDL_Renderer& renderer)
    : Painter(renderer), _tile(Sdl::Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                                          SDL_TEXTUREACCESS_STREAMING, TILE.Width, TILE.Height),
                                        "create a texture"))
{
}

template <typename Shader>
void SoftwarePainter::Shade(const PixelRect& piece, bool isBlending, const Shader& shade)
{
    SDL_SetTextureBlendMode(_tile.get(), isBlending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    for (int top = piece.Top; top < piece.Bottom; top += TILE.Height)
        for (int left = piece.Left; left < piece.Right; left += TILE.Width)
        {
            // Tiles at the right and bottom are cut to the piece: 600 by 40 pixels take tiles of
            // 512 and 88 across, 32 and 8 down. An empty piece draws nothing.
            const SDL_Rect target = Sdl::ToRect(PixelRect::Of(TILE).Moved(left, top).Intersection(piece));
            const SDL_Rect source{0, 0, target.w, target.h};
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(_tile.get(), &source, &pixels, &pitch) != 0)
                Sdl::Fail("fill a texture");
            // A locked texture need not hold its old pixels, so the shader must write the whole
            // row.
            for (int y = 0; y < target.h; ++y)
                shade(left, top + y, std::span(static_cast<Pixel*>(pixels) + y * pitch / sizeof(Pixel), target.w));
            SDL_UnlockTexture(_tile.get());
            SDL_RenderCopy(&_renderer, _tile.get(), &source, &target);
        }
}

void SoftwarePainter::Fill(const PixelRect& piece, Pixel color)
{
    if (AlphaOf(color) == 255)
        return Painter::Fill(piece, color);

    Shade(piece, true, [color](int, int, std::span<Pixel> row) { SDL_memset4(row.data(), color, row.size()); });
}

void SoftwarePainter::Paint(const PixelRect& piece, const Raster& raster, const Footprint& footprint, unsigned alpha)
{
    if (footprint.Kind == Footprint::EKind::Warped)
        return Shade(piece, true, Sampler(raster, footprint, alpha));

    const auto shade = [&, picture = footprint.InWindow({})](int x, int y, std::span<Pixel> row) {
        // With the picture's left edge at 100, window column 130 reads column 31 of the rimmed
        // bitmap. The row must lie within that bitmap, which holds because the renderer cuts
        // pieces to the ink.
        const auto source =
            raster.WithRim().Row(y - picture.Top + Raster::RIM).subspan(x - picture.Left + Raster::RIM, row.size());
        if (alpha == 255)
            std::ranges::copy(source, row.begin());
        else
            std::ranges::transform(source, row.begin(), [alpha](Pixel pixel) { return Faded(pixel, alpha); });
    };

    // The opaque middle is copied without blending, and only the edges around it are blended.
    // Below full alpha the middle is empty, so Without gives back the whole piece.
    const PixelRect opaque = alpha == 255 ? footprint.InWindow(raster.Opaque()) : PixelRect{};
    Shade(piece.Intersection(opaque), false, shade);
    for (const PixelRect& edge : piece.Without(opaque))
        Shade(edge, true, shade);
}
}
