#pragma once

#include "veskdebugconsole/Console/VeskConsoleTab.h"

namespace VeskDebugConsole::inline Console
{
// The console's tab bar and the tabs below it, of which one shows at a time: at first, the one added first.
class VeskConsoleTabsHolder : public Engine::Component
{
public:
    struct Refs
    {
        // A button with a text somewhere below it.
        Engine::Template<Engine::Button> TemplateTabButton;
        Engine::Node& TabsButtonsHolder;
        Engine::Template<VeskConsoleTab> TemplateTab;
        Engine::Node& TabsHolder;
        Engine::Color ColorIdle;
        Engine::Color ColorCurrent;
    };

    VeskConsoleTabsHolder(Engine::Node& node, Refs refs) : Component(node), _refs(std::move(refs)) {}

    void Init(VeskConsoleHotKeysHandler& hotKeysHandler, Engine::Vec2 actionButtonSize);

    VeskConsoleTab& AddTab(const std::string& tabName);
    void AddTabButton(const std::string& tabName, Engine::Node& tab);
    void SwitchTab(const Engine::Node& tab);

private:
    // A tab and the button that leads to it.
    struct Entry
    {
        Engine::Node& Tab;
        Engine::Button& Button;
    };

    void SetCurrent(const Entry& entry, bool isCurrent) const;

    Refs _refs;
    VeskConsoleHotKeysHandler* _hotKeysHandler = nullptr;
    Engine::Vec2 _actionButtonSize{};
    std::vector<Entry> _tabs;
};
}
