#include "engine/render/Footprint.h"

#include "engine/render/PictureFolder.h"
#include "engine/render/Raster.h"
#include "engine/scene/DrawCommand.h"

namespace Engine
{
namespace
{
// Every graphics card takes a texture of this size, with its rim.
constexpr int MAX_RASTER_SIDE = 4096 - 2 * Raster::RIM;

// Far outside any window, yet small enough to add and subtract safely.
constexpr int FAR_AWAY = 1 << 24;

// A scale or a turn that moves no corner by this many pixels is rounding noise.
constexpr float NEGLIGIBLE = 0.05f;

// Layouts often end on exact halves; the bias sends all of them the same way, whatever their rounding errors.
int Snap(float pixels)
{
    return std::clamp(FloorToInt(pixels + 0.51f), -FAR_AWAY, FAR_AWAY);
}

PixelRect Snap(const Rect& rect)
{
    return {Snap(rect.Min.x), Snap(rect.Min.y), Snap(rect.Max().x), Snap(rect.Max().y)};
}

// A thin line must not vanish between two rows of pixels.
PixelRect SnapVisibly(const Rect& rect)
{
    PixelRect pixels = Snap(rect);
    pixels.Right = std::max(pixels.Right, pixels.Left + (rect.Size.x >= 0.25f));
    pixels.Bottom = std::max(pixels.Bottom, pixels.Top + (rect.Size.y >= 0.25f));
    return pixels;
}

PixelSize SnapSize(Vec2 size)
{
    return {std::max(Snap(size.x), 1), std::max(Snap(size.y), 1)};
}

Vec2 ToVec(PixelSize size)
{
    return Vec2(size.Width, size.Height);
}

// Works out the footprint of one command.
class Placer
{
public:
    Placer(const DrawCommand& command, PixelSize window)
        : _command(command), _window(PixelRect::Of(window)), _flip{{1, 0}, {0, -1}, Vec2(0, window.Height)},
          _toWindow(_flip * command.ToScreen), _area(command.Area), _result{.PixelsPerUnit = command.PixelsPerUnit}
    {
    }

    Footprint Place(PictureFolder& pictures)
    {
        const Sprite& picture = _command.Picture;
        if (_command.Text)
            FitAreaAroundBaseline();
        else if (!picture)
            return {};
        else if (_command.KeepsAspect && !picture.IsSolid())
            FitAreaTo(pictures.Get(picture.Path()).Size());

        if (picture.IsSolid() && IsUpright() && !_command.Mask && !_command.FlarePosition)
            _result.Bounds = SnapVisibly(_toWindow.Bounds(_area));
        else if (IsUpright() && IsUnscaled() && !IsMirrored())
            Align();
        else
            Warp();

        _result.Bounds = _result.Bounds.Intersection(_window).Intersection(Snap(_flip.Bounds(_command.Clip)));
        return _result;
    }

private:
    Vec2 NaturalSize() const { return _area.Size * _command.PixelsPerUnit; }
    bool IsMirrored() const { return _toWindow.AxisX.x < 0 || _toWindow.AxisY.y > 0; }

    bool IsUpright() const
    {
        return std::abs(_toWindow.AxisX.y * _area.Size.x) + std::abs(_toWindow.AxisY.x * _area.Size.y) < NEGLIGIBLE;
    }

    bool IsUnscaled() const
    {
        return SqrLength(_toWindow.Bounds(_area).Size - NaturalSize()) < NEGLIGIBLE * NEGLIGIBLE;
    }

    void FitAreaTo(Vec2 proportions)
    {
        const Vec2 size = proportions * std::min(_area.Size.x / proportions.x, _area.Size.y / proportions.y);
        _area = {_area.Center() - size / 2.0f, size};
    }

    // With whole pixels on every side of the baseline's start, snapping the area snaps the baseline.
    void FitAreaAroundBaseline()
    {
        const Vec2 origin = _command.TextOrigin;
        const float scale = _command.PixelsPerUnit;
        const Vec2 size = ToVec(SnapSize(NaturalSize()));
        _result.TextLeft = Snap((origin.x - _area.Min.x) * scale);
        _result.Baseline = Snap((_area.Max().y - origin.y) * scale);
        _area = {origin - Vec2(_result.TextLeft, size.y - _result.Baseline) / scale, size / scale};
    }

    // A panel must meet its neighbours edge to edge; any other picture must keep one size wherever it moves.
    PixelRect SnappedBounds() const
    {
        const Rect bounds = _toWindow.Bounds(_area);
        if (_command.Picture.IsSliced())
            return SnapVisibly(bounds);

        const PixelSize size = SnapSize(NaturalSize());
        const Vec2 corner = bounds.Center() - ToVec(size) / 2.0f;
        return PixelRect::Of(size).Moved(Snap(corner.x), Snap(corner.y));
    }

    void Align()
    {
        const PixelRect whole = SnappedBounds();
        const bool isHuge = whole.Area() > _window.Area() || std::max(whole.Width(), whole.Height()) > MAX_RASTER_SIDE;
        const PixelRect kept = isHuge ? whole.Intersection(_window) : whole;

        _result.Kind = Footprint::EKind::Aligned;
        _result.Bounds = kept;
        _result.Whole = whole.Size();
        _result.Part = kept.Moved(-whole.Left, -whole.Top);
        _result.ToWindow.Origin = Vec2(kept.Left, kept.Top);
        _result.TextLeft -= _result.Part.Left;
        _result.Baseline -= _result.Part.Top;
    }

    void Warp()
    {
        const float fit = std::min(1.0f, MAX_RASTER_SIDE / std::max(NaturalSize().x, NaturalSize().y));
        _result.Kind = Footprint::EKind::Warped;
        _result.Whole = SnapSize(NaturalSize() * fit);
        _result.Part = PixelRect::Of(_result.Whole);
        _result.PixelsPerUnit *= fit;
        _result.TextLeft = Snap(_result.TextLeft * fit);
        _result.Baseline = Snap(_result.Baseline * fit);

        const Vec2 size = ToVec(_result.Whole);
        const Vec2 topLeft{_area.Min.x, _area.Max().y};
        _result.ToWindow = _toWindow * Transform::From(topLeft, 0, _area.Size / size * Vec2(1, -1));
        if (IsUpright() && IsUnscaled() && fit == 1)
            SnapMirrorImage();

        const Rect reach = _result.ToWindow.Bounds({Vec2(-0.5f), size + 1.0f});
        _result.Bounds = Snap({reach.Min - 0.5f, reach.Size + 1.0f});
    }

    // A picture that is only mirrored can stay as sharp as one that is not.
    void SnapMirrorImage()
    {
        Transform& map = _result.ToWindow;
        const Vec2 direction{std::copysign(1.0f, map.AxisX.x), std::copysign(1.0f, map.AxisY.y)};
        map = Transform::From(Vec2(Snap(map.Origin.x), Snap(map.Origin.y)), 0, direction);
    }

    const DrawCommand& _command;
    PixelRect _window;
    Transform _flip;
    Transform _toWindow;
    Rect _area;
    Footprint _result;
};
}

Footprint Footprint::Of(const DrawCommand& command, PixelSize window, PictureFolder& pictures)
{
    return Placer(command, window).Place(pictures);
}
}
