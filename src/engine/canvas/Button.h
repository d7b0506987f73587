#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace Engine
{
class Image;

// Answers taps on its image and on the hit targets below its node.
class Button : public Component, public IPointerHandler
{
public:
    // How a button shows that it is held down.
    enum class ETransition
    {
        None,
        Darken,
    };

    Button(Node& node, Image& image);

    Image& GetImage() const { return _image; }
    void SetTransition(ETransition transition) { _transition = transition; }

    // A button that is not interactable still stops the pointer.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    // Replaces the listener; an empty one removes it.
    void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    Image& _image;
    ETransition _transition = ETransition::Darken;
    bool _isInteractable = true;
    std::function<void()> _onClick;
    std::optional<Color> _restColor;
};
}
