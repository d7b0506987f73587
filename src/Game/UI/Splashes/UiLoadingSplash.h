#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace Engine
{
class Text;
}

namespace Game::inline UI::inline Splashes
{
// Covers the scene while the game prepares, and shows how far it has come. Each Show needs its own Hide.
class UiLoadingSplash : public Engine::Component
{
public:
    struct Refs
    {
        Engine::Text& InfoText;
    };

    UiLoadingSplash(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    void Show();
    void Hide();
    void StartDelayedHide(float delay);

    // From 0 to 1.
    void SetProgress(float progress);

private:
    Engine::Task<> CrDelayedHide(float delay);

    Refs _refs;
    int _showCounter = 0;
    std::vector<Engine::Task<>> _delayedHides;
};
}
