#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/View.h"

namespace Engine
{
// Cuts every image on and below its node to the shape of a sprite, which is laid over that image's own rectangle.
class SpriteMask : public Component
{
public:
    using Component::Component;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }

private:
    void Shape(View& view) const override
    {
        if (IsEnabled())
            view.Mask = &_sprite;
    }

    Sprite _sprite;
};
}
