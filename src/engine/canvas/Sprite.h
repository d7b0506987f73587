#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace Engine
{
// A picture and the way it fills a rectangle. Cheap to copy; a default sprite shows nothing.
class Sprite
{
public:
    Sprite() = default;

    // An SVG file, by its path below the assets folder.
    explicit Sprite(std::string path) : _path(std::make_shared<const std::string>(std::move(path))) {}

    // Plain white without a file, to be tinted.
    static Sprite Solid() { return Sprite(std::string()); }

    // Nine-slice: the border, in the picture's own units, is drawn at `scale` and only the rest stretches.
    // A rectangle too small for the border shrinks it in proportion.
    Sprite Sliced(Insets border, float scale = 1) const
    {
        Sprite sprite = *this;
        sprite._border = border;
        sprite._borderScale = scale;
        return sprite;
    }

    Sprite Tinted(Color tint) const
    {
        Sprite sprite = *this;
        sprite._tint = tint;
        return sprite;
    }

    explicit operator bool() const { return _path != nullptr; }
    bool IsSolid() const { return _path && _path->empty(); }
    bool IsSliced() const { return _border != Insets{}; }

    // Empty for a solid sprite and for none.
    std::string_view Path() const { return _path ? std::string_view(*_path) : std::string_view(); }

    const Insets& Border() const { return _border; }
    float BorderScale() const { return _borderScale; }
    const Color& Tint() const { return _tint; }

    bool operator==(const Sprite& other) const
    {
        const bool isSamePicture = _path == other._path || (_path && other._path && *_path == *other._path);
        return isSamePicture && _border == other._border && _borderScale == other._borderScale && _tint == other._tint;
    }

private:
    std::shared_ptr<const std::string> _path;
    Insets _border;
    float _borderScale = 1;
    Color _tint;
};
}
