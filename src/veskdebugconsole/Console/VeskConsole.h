#pragma once

#include "veskdebugconsole/Console/VeskConsoleTabLogs.h"
#include "veskdebugconsole/Console/VeskConsoleTabsHolder.h"

namespace VeskDebugConsole::inline Console
{
// The testers' window over the game: the log, and tabs of actions. Its node stays inactive until Init.
class VeskConsole : public Engine::Component
{
public:
    struct Refs
    {
        float LogsFontSize = 25;
        Engine::Color ColorVerbose{0.8f, 0.8f, 0.8f, 1};
        Engine::Color ColorInfo{1, 1, 1, 1};
        Engine::Color ColorWarning{1, 1, 0.3f, 1};
        Engine::Color ColorError{1, 0.3f, 0.3f, 1};
        Engine::Vec2 ActionButtonSize{200, 100};
        Engine::Color WindowColor{0, 0, 0, 0.8f};
        VeskConsoleTabsHolder& TabsHolder;
        VeskConsoleTabLogs& TabLogs;

        // Its node is the window. The button and the hot keys belong outside it, to work while it is closed.
        Engine::Image& WindowImage;
        Engine::Button& OpenButton;
        VeskConsoleHotKeysHandler& HotKeysHandler;
    };

    VeskConsole(Engine::Node& node, Refs refs);

    // Acts once. It must follow VeskLogger::Init, which drops the logger's subscribers.
    void Init();

    VeskConsoleTab& AddTab(const std::string& tabName) { return _refs.TabsHolder.AddTab(tabName); }

private:
    Refs _refs;
    bool _isInited = false;
};
}
