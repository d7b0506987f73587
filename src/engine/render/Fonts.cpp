#include "engine/render/Fonts.h"

#include "engine/render/Sdl.h"

#include <SDL_ttf.h>

#include <map>

namespace Engine
{
namespace
{
// So large that rounding to whole pixels does not show in a measure.
constexpr int MEASURING_SIZE = 2000;

// Timers and counters make new words for as long as the game runs.
constexpr std::size_t MAX_REMEMBERED_WIDTHS = 2048;

// SDL_ttf takes whole points only; at this resolution a point is an eighth of a pixel.
constexpr int POINTS_PER_PIXEL = 8;
constexpr unsigned DPI = 72 / POINTS_PER_PIXEL;

// SDL_ttf puts unhinted letters on whole pixels. Drawn larger and averaged down, they land in between.
int OversamplingFor(float fontSize)
{
    return fontSize < 40 ? 4 : 2;
}

// Keeps SDL_ttf started, which counts its users.
struct Library
{
    Library()
    {
        if (TTF_Init() != 0)
            Sdl::Fail("start the font library");
    }

    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontPtr Open(const std::string& path)
{
    FontPtr font(TTF_OpenFont(path.c_str(), MEASURING_SIZE), TTF_CloseFont);
    if (!font)
        Sdl::Fail("open the font " + path);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// The mean of a block of a surface that holds one byte of coverage for each pixel.
unsigned MeanCoverage(const SDL_Surface& surface, const PixelRect& block)
{
    const PixelRect inside = block.Intersection({0, 0, surface.w, surface.h});
    unsigned sum = 0;
    for (int y = inside.Top; y < inside.Bottom; ++y)
        for (int x = inside.Left; x < inside.Right; ++x)
            sum += static_cast<const Uint8*>(surface.pixels)[y * surface.pitch + x];
    return sum / static_cast<unsigned>(block.Area());
}
}

// One weight. It is opened twice, because a change of size throws away all that SDL_ttf knows of the letters.
class Fonts::Face
{
public:
    explicit Face(const std::string& path) : _measuring(Open(path)), _drawing(Open(path)) {}

    float Width(std::string_view utf8)
    {
        if (const auto known = _widths.find(utf8); known != _widths.end())
            return known->second;
        if (_widths.size() >= MAX_REMEMBERED_WIDTHS)
            _widths.clear();

        std::string text(utf8);
        int width = 0;
        if (TTF_SizeUTF8(_measuring.get(), text.c_str(), &width, nullptr) != 0)
            Sdl::Fail("measure text");
        return _widths[std::move(text)] = static_cast<float>(width) / MEASURING_SIZE;
    }

    float CapHeight() const
    {
        int top = 0;
        if (TTF_GlyphMetrics32(_measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr) != 0)
            Sdl::Fail("measure text");
        return static_cast<float>(top) / MEASURING_SIZE;
    }

    TTF_Font* AtSize(float pixels)
    {
        const int points = std::max(RoundToInt(pixels * POINTS_PER_PIXEL), POINTS_PER_PIXEL);
        if (points != _points && TTF_SetFontSizeDPI(_drawing.get(), points, DPI, DPI) != 0)
            Sdl::Fail("size a font");
        _points = points;
        return _drawing.get();
    }

private:
    Library _library;
    FontPtr _measuring;
    FontPtr _drawing;
    int _points = 0;
    std::map<std::string, float, std::less<>> _widths;
};

Fonts::Fonts(const std::string& folder)
    : _faces{std::make_unique<Face>(folder + "/Manrope-Medium.ttf"),
             std::make_unique<Face>(folder + "/Manrope-Bold.ttf"),
             std::make_unique<Face>(folder + "/Manrope-ExtraBold.ttf")},
      _capHeight(FaceOf(EFontWeight::Bold).CapHeight())
{
}

Fonts::~Fonts() = default;

float Fonts::Width(std::string_view utf8, EFontWeight weight) const
{
    return FaceOf(weight).Width(utf8);
}

void Fonts::Draw(const std::string& utf8, EFontWeight weight, float fontSize, int left, int baseline,
                 Bitmap& onto) const
{
    // SDL_ttf takes text without width for an error.
    if (Width(utf8, weight) * fontSize < 1)
        return;

    const int scale = OversamplingFor(fontSize);
    TTF_Font* font = FaceOf(weight).AtSize(fontSize * scale);
    const auto large =
        Sdl::Own(TTF_RenderUTF8_Shaded(font, utf8.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), "draw text");

    const PixelRect first = PixelRect{0, 0, scale, scale}.Moved(-left * scale, TTF_FontAscent(font) - baseline * scale);
    for (int y = 0; y < onto.Height(); ++y)
        for (int x = 0; x < onto.Width(); ++x)
            onto.Row(y)[x] = WithAlpha(OPAQUE_WHITE, MeanCoverage(*large, first.Moved(x * scale, y * scale)));
}
}
