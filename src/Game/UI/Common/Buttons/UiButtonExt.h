#pragma once

#include "Game/UI/Common/Buttons/UiButton.h"
#include "engine/canvas/Sprite.h"

namespace Game::inline UI::inline Common::inline Buttons
{
// A button with an enabled and a disabled look.
class UiButtonExt : public UiButton
{
public:
    struct Refs
    {
        Engine::Image& Image;
        Engine::Sprite SpriteEnabled;
        Engine::Sprite SpriteDisabled;
    };

    UiButtonExt(Engine::Node& node, Refs refs);

    // These hide the component's own switch: a disabled button is still drawn and still stops the pointer.
    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return IsInteractable(); }

    // Raised by every SetEnabled, also when the state stays the same.
    Engine::Event<bool> EvEnabledSet;

private:
    Refs _refs;
};
}
