/*
 * Switches the sprite and the interactability together and raises EvEnabledSet last, so that its
 * listeners find the button in its new state.
 */
#include "Game/UI/Common/Buttons/UiButtonExt.h"

#include "engine/canvas/Image.h"

namespace Game::inline UI::inline Common::inline Buttons
{
UiButtonExt::UiButtonExt(Engine::Node& node, Refs refs) : UiButton(node, {refs.Image}), _refs(std::move(refs)) {}

void UiButtonExt::SetEnabled(bool isEnabled)
{
    _refs.Image.SetSprite(isEnabled ? _refs.SpriteEnabled : _refs.SpriteDisabled);
    SetInteractable(isEnabled);
    EvEnabledSet.Raise(isEnabled);
}
}
