#pragma once

#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"

namespace Game::inline UI::inline Common::inline Layouts
{
// Makes the picture behind a text a little wider than that text.
class UiImageFitter : public Engine::Component
{
public:
    struct Refs
    {
        Engine::Text& Text;
        Engine::Node& Rt;
        float Padding = 30;
    };

    UiImageFitter(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    void ResizeImage() { _refs.Rt.SizeDelta.x = _refs.Text.PreferredSize().x + _refs.Padding; }

private:
    Refs _refs;
};
}
