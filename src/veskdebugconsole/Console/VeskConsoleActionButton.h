#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/input/Keys.h"

namespace VeskDebugConsole::inline Console
{
// The button of one action, labelled with its name and its hot key.
class VeskConsoleActionButton : public Engine::Component
{
public:
    struct Refs
    {
        Engine::Text& Text;
        Engine::Button& Button;
    };

    VeskConsoleActionButton(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    void Set(const std::string& buttonName, std::optional<Engine::EKey> rawHotKey, std::function<void()> action);

private:
    Refs _refs;
};
}
