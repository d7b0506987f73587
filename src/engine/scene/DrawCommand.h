#pragma once

#include "engine/scene/View.h"
#include "engine/text/TextRun.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
// One picture or one run of text for the renderer. Equal commands draw the same pixels.
struct DrawCommand
{
    // As in the View that it was drawn in. A picture fills Area; a run of text lies inside it.
    Rect Area;
    Transform ToScreen;
    float PixelsPerUnit = 1;
    Rect Clip;

    Color Tint;

    Sprite Picture;
    // The picture keeps its proportions, centred in Area.
    bool KeepsAspect = false;
    // Laid over Area like the picture, which shows only where the mask is opaque.
    Sprite Mask;
    // A slanted bright band across the picture: its middle, from 0 at the left edge to 1 at the right.
    std::optional<float> FlarePosition;

    std::shared_ptr<const TextRun> Text;
    // Where the baseline of the run begins.
    Vec2 TextOrigin{};

    static DrawCommand In(const View& view) { return {view.Area, view.ToScreen, view.PixelsPerUnit, view.Clip}; }

    // The part of the screen that the command can touch.
    Rect ScreenBounds() const { return Clip.Intersection(ToScreen.Bounds(Area)); }

    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

// Leaves out a command that would change no pixel.
inline void AddIfVisible(DrawList& commands, DrawCommand&& command)
{
    if (command.Tint.A > 0 && !command.ScreenBounds().IsEmpty())
        commands.push_back(std::move(command));
}
}
