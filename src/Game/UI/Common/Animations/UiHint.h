#pragma once

#include "engine/canvas/Text.h"
#include "engine/tweens/Tween.h"

namespace Game::inline UI::inline Common::inline Animations
{
// A line of text that fades in, stays a while and fades out.
class UiHint : public Engine::Component
{
public:
    struct Refs
    {
        // How long the text stays between its two fades.
        float Duration = 0;

        // Belongs on the hint's own node: Init deactivates that node, and Launch activates the text's.
        Engine::Text& Text;
    };

    UiHint(Engine::Node& node, Refs refs) : Component(node), _refs(refs) {}

    void Init();
    void Launch(std::string newText);
    void Hide();

private:
    Engine::Tween PrepareFade();

    Refs _refs;
    Engine::Tween _fadeTween;
};
}
