#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace Engine
{
class Material;

// Fills its node with a tinted sprite, on a canvas or in the world. Without a sprite it can still be a hit target.
class Image : public Graphic
{
public:
    explicit Image(Node& node, Sprite sprite = {}, Color color = {}) : Graphic(node, color), _sprite(std::move(sprite))
    {
    }

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }

    // The picture keeps its proportions, centred in the node.
    void SetKeepsAspect(bool keepsAspect) { _keepsAspect = keepsAspect; }

    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

private:
    void Draw(const View& view, std::vector<DrawCommand>& commands) const override;

    Sprite _sprite;
    bool _keepsAspect = false;
    std::shared_ptr<Material> _material;
};
}
