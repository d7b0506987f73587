/*
 * Fills a console tab with buttons made from a template and ties an action to a hot key when one
 * is given. Init must run before a hot key is added, because the handler pointer is null until
 * then.
 */
#include "veskdebugconsole/Console/VeskConsoleTab.h"

namespace VeskDebugConsole::inline Console
{
void VeskConsoleTab::Init(VeskConsoleHotKeysHandler& hotKeysHandler, Engine::Vec2 actionButtonSize)
{
    _hotKeysHandler = &hotKeysHandler;
    _refs.ActionsButtonsGrid.CellSize = actionButtonSize;
}

VeskConsoleTab& VeskConsoleTab::AddAction(const std::string& buttonName, Engine::EKey hotKey,
                                          std::function<void()> action)
{
    // Copied here and moved only on the next line, since the button and the hot key each need the
    // action.
    AddButton().Set(buttonName, hotKey, action);
    _hotKeysHandler->RegisterHotKey(hotKey, std::move(action));
    return *this;
}

VeskConsoleTab& VeskConsoleTab::AddAction(const std::string& buttonName, std::function<void()> action)
{
    AddButton().Set(buttonName, std::nullopt, std::move(action));
    return *this;
}
}
