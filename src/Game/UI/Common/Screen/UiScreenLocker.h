#pragma once

#include "engine/scene/Component.h"

namespace Game::inline UI::inline Common::inline Screen
{
// Keeps its node, a full-screen blocker of the pointer, active while anybody holds a lock.
class UiScreenLocker : public Engine::Component
{
public:
    explicit UiScreenLocker(Engine::Node& node);

    // Throws on an unlock without a lock.
    void SetLock(bool isLock);

private:
    int _counter = 0;
};
}
