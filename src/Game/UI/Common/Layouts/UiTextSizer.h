#pragma once

#include "engine/canvas/Text.h"

namespace Game::inline UI::inline Common::inline Layouts
{
// Fits its node to the text on that node.
class UiTextSizer : public Engine::Component
{
public:
    using Component::Component;

    Engine::Node& Rt() const { return GetNode(); }
    Engine::Text& Text() const;

    void Resize();

private:
    mutable Engine::Text* _text = nullptr;
};
}
