#pragma once

#include "engine/canvas/Button.h"
#include "veskdebugconsole/Console/VeskConsoleLogView.h"
#include "veskdebugconsole/Logger/LogItem.h"

#include <map>

namespace VeskDebugConsole::inline Console
{
// The tab that shows every log item as a coloured line, and shares the log file.
class VeskConsoleTabLogs : public Engine::Component
{
public:
    struct Refs
    {
        VeskConsoleLogView& Text;
        Engine::Button& ShareFileButton;
    };

    VeskConsoleTabLogs(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    void Init(float logsTextFontSize, const std::map<ELogType, Engine::Color>& typeToColor);

private:
    void OnDestroy() override;
    void AddLog(const LogItem& item);
    void OnShareTap() const;

    Refs _refs;
    std::map<ELogType, std::string> _typeToColor;
    Engine::Subscription _logSubscription;
};
}
