#include "veskdebugconsole/Console/VeskConsole.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"

#include <utility>

namespace VeskDebugConsole::inline Console
{
VeskConsole::VeskConsole(Engine::Node& node, Refs refs) : Component(node), _refs(refs)
{
    node.SetActive(false);
}

void VeskConsole::Init()
{
    if (std::exchange(_isInited, true))
        return;

    _refs.TabsHolder.Init(_refs.HotKeysHandler, _refs.ActionButtonSize);
    _refs.TabLogs.Init(_refs.LogsFontSize, {{ELogType::Verbose, _refs.ColorVerbose},
                                            {ELogType::Info, _refs.ColorInfo},
                                            {ELogType::Warning, _refs.ColorWarning},
                                            {ELogType::Error, _refs.ColorError}});
    _refs.TabsHolder.AddTabButton("Logs", _refs.TabLogs.GetNode());
    _refs.OpenButton.SetOnClick([&window = _refs.WindowImage.GetNode()] { window.SetActive(!window.IsActiveSelf()); });
    _refs.WindowImage.SetColor(_refs.WindowColor);
    GetNode().SetActive(true);
}
}
