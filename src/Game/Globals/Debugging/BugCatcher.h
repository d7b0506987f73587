#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine
{
class Text;
struct LogMessage;
}

namespace Game::inline Globals::inline Debugging
{
// The crash screen. The first exception that reaches the engine's log freezes the game and is shown here.
class BugCatcher final : public Engine::Component
{
public:
    static constexpr const char* TEXT_INFO = "You have just found an unpredictable bug!\nFortunately, now we know "
                                             "about it and will come with a hotfix soon.";

    struct Refs
    {
        Engine::Text& InfoText;
        Engine::Text& StackText;
    };

    BugCatcher(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    // Arms the screen. It freezes the game by disabling the behaviour that runs it.
    void Init(Engine::Behaviour& gameStartup);

    void ShowException(const std::string& info, const std::string& message, const std::string& stack);

    bool IsShown() const { return _isShown; }

private:
    void LogCallback(const Engine::LogMessage& message);
    void OnDestroy() override;

    Refs _refs;
    Engine::Behaviour* _gameStartup = nullptr;
    Engine::Subscription _listening;
    bool _isOn = false;
    bool _isShown = false;
};
}
