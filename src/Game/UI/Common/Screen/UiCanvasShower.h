#pragma once

#include <optional>
#include <vector>

namespace Engine
{
class Canvas;
class Node;
class Raycaster;
class RectMask;
}

namespace Game::inline UI::inline Common::inline Scroll
{
class UiScrollView;
}

namespace Game::inline UI::inline Common::inline Screen
{
// Switches a view's canvases and their companions on and off. The nodes stay active.
class UiCanvasShower
{
public:
    struct Refs
    {
        std::vector<Engine::Canvas*> Canvases;
        std::vector<Engine::Raycaster*> Raycasters;
        std::vector<UiScrollView*> Scrolls;
        std::vector<Engine::RectMask*> Masks;
    };

    // Gathers what is on and below a finished view, less the nested views that have a shower of their own.
    // Gives the view's node a canvas and a raycaster if it has none.
    static Refs Collect(Engine::Node& view, const std::vector<const Engine::Node*>& nestedViews = {});

    explicit UiCanvasShower(Refs refs) : _refs(std::move(refs)) {}

    void SetShown(bool isOn);

protected:
    // Empty until the first SetShown.
    std::optional<bool> IsShown() const { return _isShown; }

private:
    Refs _refs;
    std::optional<bool> _isShown;
};
}
