/*
 * Listens to the engine's log from Init until OnDestroy and passes each message of the exception
 * kind to ShowException. That stops the game behaviour and the clock, and fills and shows the
 * crash screen, once at most, as nothing clears _isShown.
 */
#include "Game/Globals/Debugging/BugCatcher.h"

#include "Game/Globals/Debugging/ELogTag.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "veskdebugconsole/Logger/VeskLogger.h"

namespace Game::inline Globals::inline Debugging
{
void BugCatcher::Init(Engine::Behaviour& gameStartup)
{
    _gameStartup = &gameStartup;
    _isOn = true;
    _listening = GetFacilities().Log.EvMessage.Subscribe([this](const auto& message) { LogCallback(message); });
}

void BugCatcher::ShowException(const std::string& info, const std::string& message, const std::string& stack)
{
    if (!_isOn || _isShown)
        return;

    // Set before anything else, so that an exception raised by the steps below cannot start them
    // again.
    _isShown = true;
    _gameStartup->SetEnabled(false);
    _refs.InfoText.SetText(info);
    // Escaped, because angle brackets in a stack trace would otherwise be read as markup.
    _refs.StackText.SetText(Engine::EscapeMarkup(message + '\n' + stack));
    GetNode().SetActive(true);
    GetFacilities().Time.SetScale(0);

    // For the log file. An error would be sent to the crash reporter, which has the exception already.
    VeskDebugConsole::VeskLogger::Warn(ELogTag::Crash, message + '\n' + stack);
}

void BugCatcher::LogCallback(const Engine::LogMessage& message)
{
    if (message.Kind == Engine::ELogKind::Exception)
        ShowException(TEXT_INFO, message.Text, message.StackTrace);
}

void BugCatcher::OnDestroy()
{
    _isOn = false;
    _listening.Reset();
}
}
