#include "engine/render/SvgPicture.h"

#include "engine/render/Sdl.h"
#include "engine/storage/Files.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <sstream>

namespace Engine
{
namespace
{
constexpr std::size_t MAX_FILE_SIZE = 4 << 20;
constexpr std::string_view ROOT = "<svg";

// Removes an attribute from the text of a tag and gives its value, or nothing if it is not there.
std::string TakeAttribute(std::string& tag, const std::string& name)
{
    const std::size_t begin = tag.find(' ' + name + '=');
    const std::size_t quote = tag.find_first_of("\"'", begin);
    if (quote == std::string::npos)
        return {};

    const std::size_t end = std::min(tag.find(tag[quote], quote + 1), tag.size());
    std::string value = tag.substr(quote + 1, end - quote - 1);
    tag.erase(begin, end + 1 - begin);
    return value;
}

// Four numbers with spaces between them. A picture without a view box is measured by its width and height.
std::string TakeViewBox(std::string& root)
{
    std::ranges::replace_if(
        root, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    TakeAttribute(root, "preserveAspectRatio");
    const std::string width = TakeAttribute(root, "width");
    const std::string height = TakeAttribute(root, "height");
    std::string box = TakeAttribute(root, "viewBox");
    std::ranges::replace(box, ',', ' ');
    return box.empty() ? fmt::format("0 0 {} {}", width, height) : box;
}
}

SvgPicture::SvgPicture(std::string path) : _path(std::move(path))
{
    const std::string text = ReadFile(_path, MAX_FILE_SIZE);
    const std::size_t begin = text.find(ROOT);
    const std::size_t end = text.find('>', begin);
    if (text.find("</svg>", end) == std::string::npos)
        throw std::runtime_error(fmt::format("{} is not a whole SVG picture", _path));

    _rootAttributes = text.substr(begin, end - begin).substr(ROOT.size());
    _body = text.substr(end + 1);

    std::istringstream box(TakeViewBox(_rootAttributes));
    box.imbue(std::locale::classic());
    if (!(box >> _viewOrigin.x >> _viewOrigin.y >> _viewSize.x >> _viewSize.y) || Rect{{}, _viewSize}.IsEmpty())
        throw std::runtime_error(fmt::format("the picture {} has no size", _path));
}

// SDL_image can neither crop a picture nor change its proportions, so a root element written for the case does both.
Bitmap SvgPicture::Rasterise(PixelSize whole, const PixelRect& part) const
{
    const Vec2 unitsPerPixel = _viewSize / Vec2(whole.Width, whole.Height);
    const Vec2 origin = _viewOrigin + Vec2(part.Left, part.Top) * unitsPerPixel;
    const Vec2 size = Vec2(part.Width(), part.Height()) * unitsPerPixel;
    const std::string text =
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none"{}>{})",
                    part.Width(), part.Height(), origin.x, origin.y, size.x, size.y, _rootAttributes, _body);

    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!stream)
        Sdl::Fail("read " + _path);
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    return Sdl::ToBitmap(*Sdl::Own(surface, "draw " + _path));
}
}
