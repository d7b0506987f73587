/*
 * Turns the log items raised while the tab is subscribed into coloured lines of markup, and passes
 * the log file to a share plugin on a tap. Init prepares the text view and the colour table before
 * it subscribes, since AddLog uses both. OnDestroy ends the subscription and empties the click
 * handler, as both callbacks capture this tab.
 */
#include "veskdebugconsole/Console/VeskConsoleTabLogs.h"

#include "engine/platform/IDevice.h"
#include "engine/text/Markup.h"
#include "veskdebugconsole/Console/SharePlugin.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

#include <fmt/chrono.h>

namespace VeskDebugConsole::inline Console
{
void VeskConsoleTabLogs::Init(float logsTextFontSize, const std::map<ELogType, Engine::Color>& typeToColor)
{
    _refs.Text.Reset(logsTextFontSize);
    _typeToColor.clear();
    // Formatted once here, as eight hex digits after a #, so that AddLog only has to look a string
    // up.
    for (const auto& [type, color] : typeToColor)
        _typeToColor[type] = fmt::format("#{:08X}", color.ToRgba());
    _logSubscription = VeskLogger::EvLog.Subscribe([this](const LogItem& item) { AddLog(item); });
    _refs.ShareFileButton.SetOnClick([this] { OnShareTap(); });
}

void VeskConsoleTabLogs::OnDestroy()
{
    _logSubscription.Reset();
    _refs.ShareFileButton.SetOnClick({});
}

void VeskConsoleTabLogs::AddLog(const LogItem& item)
{
    const std::tm time = fmt::localtime(std::chrono::system_clock::to_time_t(item.Time));
    // The colour lookup throws for a level that Init was given no colour for. Tag and message are
    // escaped so that markup inside them cannot alter the line.
    _refs.Text.AddLine(fmt::format("<color={}>[{:%M:%S}][{}][{}] {}</color>", _typeToColor.at(item.Type), time,
                                   Engine::EnumName(item.Type), Engine::EscapeMarkup(item.Tag),
                                   Engine::EscapeMarkup(item.Msg)));
}

void VeskConsoleTabLogs::OnShareTap() const
{
    const std::string path = VeskLogger::GetFilePath().value_or("");
    if (path.empty())
        return;

    // Appends the lines still held in memory before the file is handed over.
    VeskLogger::SaveToFile();
    GetFacilities().Device.CallPlugin({SharePlugin::CLASS_NAME, SharePlugin::METHOD_NAME, {path, "text/*"}});
}
}
