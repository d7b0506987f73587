#include "veskdebugconsole/Console/VeskConsoleHotKeysHandler.h"

#include "engine/input/Input.h"

#include <stdexcept>

namespace VeskDebugConsole::inline Console
{
void VeskConsoleHotKeysHandler::RegisterHotKey(Engine::EKey key, std::function<void()> action)
{
    if (!_hotKeyToAction.emplace(key, std::move(action)).second)
        throw std::invalid_argument("hot key " + Engine::KeyName(key) + " already exists");
    _hotKeys.push_back(key);
}

void VeskConsoleHotKeysHandler::OnFrame()
{
    // By index, because an action may register keys.
    for (std::size_t i = 0, count = _hotKeys.size(); i < count; ++i)
    {
        const auto& action = _hotKeyToAction.at(_hotKeys[i]);
        if (action && GetFacilities().Input.WasKeyPressed(_hotKeys[i]))
            action();
    }
}
}
