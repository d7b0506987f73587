#pragma once

#include "engine/scene/Template.h"
#include "veskdebugconsole/Console/VeskConsoleActionButton.h"
#include "veskdebugconsole/Console/VeskConsoleGrid.h"
#include "veskdebugconsole/Console/VeskConsoleHotKeysHandler.h"

namespace VeskDebugConsole::inline Console
{
// A tab of the console that holds action buttons.
class VeskConsoleTab : public Engine::Component
{
public:
    struct Refs
    {
        Engine::Template<VeskConsoleActionButton> TemplateActionButton;
        Engine::Node& ActionsButtonsHolder;
        VeskConsoleGrid& ActionsButtonsGrid;
    };

    VeskConsoleTab(Engine::Node& node, Refs refs) : Component(node), _refs(std::move(refs)) {}

    void Init(VeskConsoleHotKeysHandler& hotKeysHandler, Engine::Vec2 actionButtonSize);

    // A key that is taken throws; the button stays and works by tap.
    VeskConsoleTab& AddAction(const std::string& buttonName, Engine::EKey hotKey, std::function<void()> action);
    VeskConsoleTab& AddAction(const std::string& buttonName, std::function<void()> action);

private:
    VeskConsoleActionButton& AddButton() { return _refs.TemplateActionButton(_refs.ActionsButtonsHolder); }

    Refs _refs;
    VeskConsoleHotKeysHandler* _hotKeysHandler = nullptr;
};
}
