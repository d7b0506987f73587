#include "veskdebugconsole/Console/VeskConsoleActionButton.h"

#include "engine/scene/Node.h"

namespace VeskDebugConsole::inline Console
{
void VeskConsoleActionButton::Set(const std::string& buttonName, std::optional<Engine::EKey> rawHotKey,
                                  std::function<void()> action)
{
    GetNode().Name = "vesk_console_action_" + buttonName;
    _refs.Text.SetText(rawHotKey ? buttonName + "\n[" + Engine::KeyName(*rawHotKey) + "]" : buttonName);
    _refs.Button.SetOnClick(std::move(action));
    GetNode().SetActive(true);
}
}
