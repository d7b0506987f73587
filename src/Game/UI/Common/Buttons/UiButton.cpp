/*
 * Raises its own press events before it passes the pointer on to the engine's button. A button
 * that stops being interactable while it is held raises no EvPointerUp.
 */
#include "Game/UI/Common/Buttons/UiButton.h"

namespace Game::inline UI::inline Common::inline Buttons
{
UiButton::UiButton(Engine::Node& node, Refs refs) : Button(node, refs.Image)
{
    SetTransition(ETransition::None);
}

void UiButton::OnPointerDown(const Engine::PointerEvent& event)
{
    if (IsInteractable())
        EvPointerDown.Raise();
    Button::OnPointerDown(event);
}

void UiButton::OnPointerUp(const Engine::PointerEvent& event)
{
    if (IsInteractable())
        EvPointerUp.Raise();
    Button::OnPointerUp(event);
}
}
