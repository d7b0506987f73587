/*
 * Darkens the image while a press is held, then restores it, and forwards clicks to the listener.
 */
#include "engine/canvas/Button.h"

#include "engine/canvas/Image.h"

#include <utility>

namespace Engine
{
Button::Button(Node& node, Image& image) : Component(node), _image(image)
{
    image.SetHitTarget(true);
}

void Button::OnPointerDown(const PointerEvent&)
{
    if (!_isInteractable || _transition == ETransition::None)
        return;

    _restColor = _image.GetColor();
    _image.SetColor(*_restColor * Color{0.8f, 0.8f, 0.8f});
}

void Button::OnPointerUp(const PointerEvent&)
{
    // The saved colour alone decides, so a button disabled while held still gets its colour back.
    if (const auto color = std::exchange(_restColor, std::nullopt))
        _image.SetColor(*color);
}

void Button::OnClick(const PointerEvent&)
{
    // A copy, because the listener may replace itself.
    if (const auto onClick = _onClick; onClick && _isInteractable)
        onClick();
}
}
