#pragma once

namespace Engine
{
class Runtime;
}

namespace Desktop
{
// Xlib ends the process when its server or its window is taken away. While this lives, the game quits first, and so
// saves. There can be one at a time.
class DisplayLossGuard
{
public:
    explicit DisplayLossGuard(Engine::Runtime& runtime);
    DisplayLossGuard(const DisplayLossGuard&) = delete;
    ~DisplayLossGuard();
};
}
