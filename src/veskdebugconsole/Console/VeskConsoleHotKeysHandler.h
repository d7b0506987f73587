#pragma once

#include "engine/input/Keys.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>

namespace VeskDebugConsole::inline Console
{
// Runs the action of every key that went down in this frame, in the order in which the keys were registered.
class VeskConsoleHotKeysHandler : public Engine::Behaviour
{
public:
    using Behaviour::Behaviour;

    // Throws std::invalid_argument for a key that is taken.
    void RegisterHotKey(Engine::EKey key, std::function<void()> action);

private:
    void OnFrame() override;

    std::vector<Engine::EKey> _hotKeys;
    std::map<Engine::EKey, std::function<void()>> _hotKeyToAction;
};
}
