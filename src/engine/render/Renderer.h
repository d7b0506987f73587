#pragma once

#include "engine/render/Footprint.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureFolder.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Region.h"
#include "engine/scene/DrawCommand.h"

namespace Engine
{
// Draws lists of commands through an SDL renderer, and of each list no more than has changed and can be seen.
class Renderer
{
public:
    // The SDL renderer and the fonts must outlive this.
    Renderer(SDL_Renderer& renderer, std::string assetsFolder, const Fonts& fonts);

    // Gives the pixels that were drawn, which the caller presents: none if the list equals the last one.
    // A picture that is missing or broken throws.
    Region Draw(const DrawList& commands);

    // The next list is drawn in full, for when the window has lost what it showed.
    void Invalidate() { _isValid = false; }

    // For when the graphics device has lost its textures too.
    void DropTextures();

    // Whether the window keeps its pixels between frames, so that only those drawn need presenting.
    bool KeepsLastFrame() const { return _painter->KeepsLastFrame(); }

    long CachedPixels() const { return _rasteriser.CachedPixels(); }

private:
    // A list of commands, laid out for a window.
    struct Frame
    {
        PixelSize Window;
        DrawList Commands;
        std::vector<Footprint> Footprints;
    };

    // A piece of a command that nothing is known to hide. A fill has no raster.
    struct Stroke
    {
        PixelRect Piece;
        const Footprint* Place;
        const Raster* Source;
        Pixel Tint;
    };

    void LayOut(const DrawList& commands, PixelSize window);
    Region FindChanges() const;
    void Repaint(Region region);
    void PlanStrokes(const DrawCommand& command, const Footprint& footprint, Region& uncovered);

    SDL_Renderer& _renderer;
    PictureFolder _pictures;
    Rasteriser _rasteriser;
    std::unique_ptr<Painter> _painter;

    Frame _frame;
    Frame _lastFrame;
    bool _isValid = false;
    std::vector<Stroke> _strokes;
};
}
