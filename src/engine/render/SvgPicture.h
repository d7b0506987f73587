#pragma once

#include "engine/render/Bitmap.h"

#include <string>

namespace Engine
{
// A vector picture read from a file. Every failure is an exception that names the file.
class SvgPicture
{
public:
    explicit SvgPicture(std::string path);

    // In the picture's own units.
    Vec2 Size() const { return _viewSize; }

    // Stretches the picture to `whole` and gives `part` of that.
    Bitmap Rasterise(PixelSize whole, const PixelRect& part) const;
    Bitmap Rasterise(PixelSize size) const { return Rasterise(size, PixelRect::Of(size)); }

private:
    std::string _path;
    Vec2 _viewOrigin{};
    Vec2 _viewSize{};

    // The root element, without the attributes that size it, and all that follows.
    std::string _rootAttributes;
    std::string _body;
};
}
