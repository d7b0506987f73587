#pragma once

#include "engine/canvas/Button.h"
#include "engine/core/Event.h"

namespace Game::inline UI::inline Common::inline Buttons
{
// The button of every view. It has no pressed look; an owner that wants one animates it from the two events.
class UiButton : public Engine::Button
{
public:
    struct Refs
    {
        Engine::Image& Image;
    };

    UiButton(Engine::Node& node, Refs refs);

    // Replaces the click listener; an empty one removes it.
    void UpdateOnClick(std::function<void()> cb) { SetOnClick(std::move(cb)); }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    // Both are raised only while the button is interactable.
    Engine::Event<> EvPointerDown;
    Engine::Event<> EvPointerUp;
};
}
