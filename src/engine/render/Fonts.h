#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/IFontMetrics.h"

#include <memory>
#include <string>

namespace Engine
{
// The three weights of Manrope, for measuring and for drawing. Needs no display.
class Fonts final : public IFontMetrics
{
public:
    // Throws, naming the file, if the folder lacks one of the fonts.
    explicit Fonts(const std::string& folder);
    ~Fonts() override;

    float Width(std::string_view utf8, EFontWeight weight) const override;
    float CapHeight() const override { return _capHeight; }

    // White letters, `fontSize` pixels to the em, that stand on the top edge of row `baseline` from column `left` on.
    void Draw(const std::string& utf8, EFontWeight weight, float fontSize, int left, int baseline, Bitmap& onto) const;

private:
    class Face;

    Face& FaceOf(EFontWeight weight) const { return *_faces.at(static_cast<std::size_t>(weight)); }

    std::array<std::unique_ptr<Face>, 3> _faces;
    float _capHeight;
};
}
