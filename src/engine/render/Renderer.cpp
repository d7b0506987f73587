#include "engine/render/Renderer.h"

#include "engine/render/AcceleratedPainter.h"
#include "engine/render/SoftwarePainter.h"

#include <SDL.h>

#include <utility>

namespace Engine
{
namespace
{
// How many commands may be new in one place of the list before those after them count as changed too.
constexpr std::size_t MAX_INSERTED = 64;

// Cutting a smaller hole out of what lies below costs more than drawing it twice.
constexpr long MIN_COVER_AREA = 96 * 96;

std::unique_ptr<Painter> MakePainter(SDL_Renderer& renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if (info.flags & SDL_RENDERER_SOFTWARE)
        return std::make_unique<SoftwarePainter>(renderer);
    return std::make_unique<AcceleratedPainter>(renderer);
}
}

Renderer::Renderer(SDL_Renderer& renderer, std::string assetsFolder, const Fonts& fonts)
    : _renderer(renderer), _pictures(std::move(assetsFolder)), _rasteriser(_pictures, fonts),
      _painter(MakePainter(renderer))
{
}

Region Renderer::Draw(const DrawList& commands)
{
    PixelSize window;
    SDL_GetRendererOutputSize(&_renderer, &window.Width, &window.Height);
    const bool isLastFrameValid = _isValid && window == _frame.Window;
    if (isLastFrameValid && commands == _frame.Commands)
        return {};

    // Every picture changes its size with the window. Letting go of the old ones first keeps a drag's peak memory low.
    if (window != _frame.Window)
        _rasteriser.Clear();

    // Stays so if a picture throws half-way.
    _isValid = false;
    LayOut(commands, window);

    Region changes;
    if (isLastFrameValid && KeepsLastFrame())
        changes = FindChanges();
    else
        changes.Cover(PixelRect::Of(window));

    Repaint(changes);
    SDL_RenderFlush(&_renderer);
    _rasteriser.EndFrame(window);
    _isValid = true;
    return changes;
}

void Renderer::DropTextures()
{
    _rasteriser.Clear();
    _painter = MakePainter(_renderer);
    Invalidate();
}

void Renderer::LayOut(const DrawList& commands, PixelSize window)
{
    std::swap(_frame, _lastFrame);
    _frame.Window = window;
    _frame.Commands = commands;
    _frame.Footprints.clear();
    for (const DrawCommand& command : commands)
        _frame.Footprints.push_back(Footprint::Of(command, window, _pictures));
}

// Pairs off equal commands of the two frames, keeping their order. Only those left over can have changed a pixel.
Region Renderer::FindChanges() const
{
    Region changes;
    std::size_t next = 0;
    const auto takeAsNewUpTo = [&](std::size_t end) {
        for (; next < end; ++next)
            changes.Cover(_frame.Footprints[next].Bounds);
    };

    const DrawList& commands = _frame.Commands;
    for (std::size_t i = 0; i < _lastFrame.Commands.size(); ++i)
    {
        const auto end = commands.begin() + std::min(next + MAX_INSERTED + 1, commands.size());
        const auto twin = std::find(commands.begin() + next, end, _lastFrame.Commands[i]);
        if (twin == end)
        {
            changes.Cover(_lastFrame.Footprints[i].Bounds);
            continue;
        }
        takeAsNewUpTo(twin - commands.begin());
        ++next;
    }
    takeAsNewUpTo(commands.size());
    return changes;
}

// Plans from the top down, so that what an opaque command covers is not even rasterised, and paints from the bottom up.
void Renderer::Repaint(Region region)
{
    _strokes.clear();
    for (std::size_t i = _frame.Commands.size(); i-- > 0;)
        if (region.Overlaps(_frame.Footprints[i].Bounds))
            PlanStrokes(_frame.Commands[i], _frame.Footprints[i], region);

    for (const PixelRect& bare : region.Rects())
        _painter->Fill(bare, OPAQUE_BLACK);
    for (auto stroke = _strokes.rbegin(); stroke != _strokes.rend(); ++stroke)
        if (stroke->Source)
            _painter->Paint(stroke->Piece, *stroke->Source, *stroke->Place, AlphaOf(stroke->Tint));
        else
            _painter->Fill(stroke->Piece, stroke->Tint);
}

void Renderer::PlanStrokes(const DrawCommand& command, const Footprint& footprint, Region& uncovered)
{
    const Pixel tint = ToPixel(command.Tint);
    const Raster* raster = footprint.Kind == Footprint::EKind::Fill ? nullptr : &_rasteriser.Get(command, footprint);

    PixelRect ink = footprint.Bounds;
    PixelRect opaque = raster ? PixelRect{} : ink;
    if (footprint.Kind == Footprint::EKind::Aligned)
    {
        ink = ink.Intersection(footprint.InWindow(raster->Ink()));
        opaque = ink.Intersection(footprint.InWindow(raster->Opaque()));
    }

    for (const PixelRect& rect : uncovered.Rects())
        if (rect.Overlaps(ink))
            _strokes.push_back({rect.Intersection(ink), &footprint, raster, tint});
    if (AlphaOf(tint) == 255 && opaque.Area() >= MIN_COVER_AREA)
        uncovered.Remove(opaque);
}
}
