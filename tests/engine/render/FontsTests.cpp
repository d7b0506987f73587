/*
 * Checks the fonts by drawing into a bitmap and measuring the ink that results. InkOf finds the
 * box around the drawn pixels, and the tests compare it with what Fonts reports for width and cap
 * height.
 */
#include "engine/render/Fonts.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Grows a box over the pixels with an alpha above 64, which leaves out the faint edge of
// smoothing. Right and bottom are exclusive, and a blank bitmap gives an empty box.
PixelRect InkOf(const Bitmap& bitmap)
{
    PixelRect ink;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (AlphaOf(bitmap.Row(y)[x]) > 64)
                ink = ink.Union({x, y, x + 1, y + 1});
    return ink;
}

TEST(Fonts, DrawsTextAsWideAsItMeasuresAtAnySize)
{
    const Fonts fonts(SPANNER_FONTS_DIR);
    for (const std::string text : {"Hire the mechanic: 12.3K H", "Hora da reparação N", "Нанять механика Н"})
        for (const float size : {9.3f, 14.0f, 21.7f, 64.0f})
        {
            Bitmap bitmap({1000, 120});
            fonts.Draw(text, EFontWeight::Bold, size, 10, 80, bitmap);

            // The first and last letters are upright, with 0.07 em of room beside them.
            const PixelRect ink = InkOf(bitmap);
            EXPECT_NEAR(ink.Left, 10 + 0.07f * size, 1.5f) << text << size;
            // Width is per unit of font size, so it is multiplied by the size. At size 64 the ink
            // should begin near 10 + 4.48 and end 4.48 before the measured width.
            EXPECT_NEAR(ink.Right, 10 + (fonts.Width(text, EFontWeight::Bold) - 0.07f) * size, 1.5f) << text << size;
        }
}

TEST(Fonts, CapitalsStandOnTheBaselineAndReachTheCapHeight)
{
    const Fonts fonts(SPANNER_FONTS_DIR);
    Bitmap bitmap({100, 100});
    fonts.Draw("H", EFontWeight::Medium, 50, 10, 80, bitmap);

    // The bottom is exclusive, so the last row with ink is 79, just above the baseline at 80.
    EXPECT_EQ(InkOf(bitmap).Bottom, 80);
    EXPECT_NEAR(InkOf(bitmap).Height(), fonts.CapHeight() * 50, 1);
}

TEST(Fonts, HeavierTextIsWiderAndEmptyTextIsNothing)
{
    const Fonts fonts(SPANNER_FONTS_DIR);
    EXPECT_LT(fonts.Width("Repairs", EFontWeight::Medium), fonts.Width("Repairs", EFontWeight::Bold));
    EXPECT_LT(fonts.Width("Repairs", EFontWeight::Bold), fonts.Width("Repairs", EFontWeight::ExtraBold));
    EXPECT_EQ(fonts.Width("", EFontWeight::Bold), 0);

    Bitmap bitmap({20, 20});
    // A space has a width but no ink, so it must leave the bitmap as empty as no text does.
    for (const char* text : {"", " "})
        fonts.Draw(text, EFontWeight::Bold, 14, 0, 15, bitmap);
    EXPECT_TRUE(InkOf(bitmap).IsEmpty());
}

TEST(Fonts, AMissingFontIsNamed)
{
    EXPECT_THAT([] { Fonts("/nowhere"); }, ThrowsMessage<std::exception>(HasSubstr("/nowhere/Manrope-Medium.ttf")));
}
}
}
