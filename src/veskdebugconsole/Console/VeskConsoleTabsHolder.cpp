/*
 * Builds tabs and their bar buttons from templates, and switches between them by activating one
 * tab node and recolouring the buttons. Init has to come before AddTab, which throws without the
 * hot key handler that it passes on to the new tab. AddTabButton can also be called by itself for
 * a node made elsewhere; both ways add to the same list, which SwitchTab walks.
 */
#include "veskdebugconsole/Console/VeskConsoleTabsHolder.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"

#include <stdexcept>

namespace VeskDebugConsole::inline Console
{
void VeskConsoleTabsHolder::Init(VeskConsoleHotKeysHandler& hotKeysHandler, Engine::Vec2 actionButtonSize)
{
    _hotKeysHandler = &hotKeysHandler;
    _actionButtonSize = actionButtonSize;
}

VeskConsoleTab& VeskConsoleTabsHolder::AddTab(const std::string& tabName)
{
    if (!_hotKeysHandler)
        throw std::logic_error("the console is not set up");

    VeskConsoleTab& tab = _refs.TemplateTab(_refs.TabsHolder);
    tab.GetNode().Name = "vesk_console_tab_" + tabName;
    AddTabButton(tabName, tab.GetNode());
    tab.Init(*_hotKeysHandler, _actionButtonSize);
    return tab;
}

void VeskConsoleTabsHolder::AddTabButton(const std::string& tabName, Engine::Node& tab)
{
    Engine::Button& button = _refs.TemplateTabButton(_refs.TabsButtonsHolder);
    button.GetNode().Name = "vesk_console_tab_button_" + tabName;
    button.GetNode().FindAll<Engine::Text>().at(0)->SetText(tabName);
    // Holds the tab by reference, so the node must live as long as the button can be clicked.
    button.SetOnClick([this, &tab] { SwitchTab(tab); });
    _tabs.push_back({tab, button});
    // The size is 1 for the first entry, which starts as current, and 2 or more for later ones,
    // which start hidden.
    SetCurrent(_tabs.back(), _tabs.size() == 1);
}

void VeskConsoleTabsHolder::SwitchTab(const Engine::Node& tab)
{
    // Nodes are compared by address, so one that was not added here matches no entry and leaves
    // all tabs hidden.
    for (const Entry& entry : _tabs)
        SetCurrent(entry, &entry.Tab == &tab);
}

void VeskConsoleTabsHolder::SetCurrent(const Entry& entry, bool isCurrent) const
{
    entry.Tab.SetActive(isCurrent);
    entry.Button.GetImage().SetColor(isCurrent ? _refs.ColorCurrent : _refs.ColorIdle);
}
}
