/*
 * Draws lists of commands into an offscreen target of 200 by 200 pixels and checks single pixels,
 * colour counts, redrawn areas and cache size. Show, Fill and Write build the commands, and the
 * fixture writes small SVG files into a temporary folder from which the target loads its pictures.
 * Screen coordinates have y pointing up, while the rectangles that Draw returns count rows from
 * the top. The target remembers the last list, so consecutive draws in one test depend on each
 * other.
 */
#include "engine/core/Random.h"
#include "engine/render/Fonts.h"
#include "engine/render/OffscreenTarget.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Engine
{
namespace
{
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr PixelSize SIZE{200, 200};
constexpr Rect SCREEN{{0, 0}, {200, 200}};

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr std::uint32_t BLUE = 0x0000FF;

// Blending rounds a little differently from one processor to the next.
MATCHER_P(IsAbout, rgb, "")
{
    // Compares one colour channel at a time and allows a difference of 4 out of 255.
    const auto isClose = [&](int shift) { return std::abs(int(arg >> shift & 255) - int(rgb >> shift & 255)) <= 4; };
    return isClose(0) && isClose(8) && isClose(16);
}

// A command whose own origin is the centre of `where`.
DrawCommand Show(const Sprite& sprite, Rect where, Color tint = {}, float degrees = 0, Vec2 scale = {1, 1})
{
    // The area is laid around the origin and the transform moves that origin to the centre of the
    // rectangle, so turning, mirroring and scaling leave the centre in place.
    return {.Area = {-where.Size / 2.0f, where.Size},
            .ToScreen = Transform::From(where.Center(), degrees, scale),
            .Clip = SCREEN,
            .Tint = tint,
            .Picture = sprite};
}

DrawCommand Fill(Rect where, std::uint32_t rgb, float alpha = 1)
{
    return Show(Sprite::Solid(), where, Color::FromRgb(rgb).WithAlpha(alpha));
}

DrawCommand Write(std::string text, Vec2 origin, float size, Color tint = {})
{
    // The origin is the start of the baseline. The area is a generous box around it, from 0.4 of
    // the size below to 1.2 above, and has room for short texts only.
    return {.Area = {{-0.2f * size, -0.4f * size}, {4 * size, 1.6f * size}},
            .ToScreen = {.Origin = origin},
            .Clip = SCREEN,
            .Tint = tint,
            .Text = std::make_shared<TextRun>(TextRun{std::move(text), size})};
}

class Rendering : public ::testing::Test
{
protected:
    Sprite AddFile(const std::string& name, const std::string& text)
    {
        // The stream is a temporary, so the file is flushed and closed before a sprite can be read
        // from it.
        std::ofstream(_folder / name) << text;
        return Sprite(name);
    }

    std::uint32_t At(float x, float y) const { return _target.RgbAt({x, y}); }

    // How many pixels have each colour.
    std::map<std::uint32_t, int> Census() const
    {
        std::map<std::uint32_t, int> counts;
        const Bitmap snapshot = _target.Snapshot();
        for (const Pixel pixel : snapshot.Pixels())
            ++counts[WithAlpha(pixel, 0)];
        return counts;
    }

    // The target is built from the folder and the fonts, so both have to be declared before it.
    Testing::TempFolder _folder;
    Fonts _fonts{SPANNER_FONTS_DIR};
    OffscreenTarget _target{SIZE, _folder.Path(), _fonts};

    // Red and green above, blue and white below.
    const Sprite _flag = AddFile("flag.svg", R"(<svg width="20" height="20" viewBox="0 0 20 20">
        <rect width="10" height="10" fill="#F00"/><rect x="10" width="10" height="10" fill="#0F0"/>
        <rect y="10" width="10" height="10" fill="#00F"/><rect x="10" y="10" width="10" height="10" fill="#FFF"/>
        </svg>)");
    const Sprite _disc =
        AddFile("disc.svg", R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32" fill="#FFF"/></svg>)");
    // Insets of 32 on a disc 64 wide leave no middle, only four quarter circles. The factor of 0.5
    // draws them with a radius of 16.
    const Sprite _pill = _disc.Sliced(Insets::All(32), 0.5f);
};

TEST_F(Rendering, FillsSnapToPixelsAndAreClippedAndBlended)
{
    DrawCommand clipped = Fill(SCREEN, BLUE, 0.5f);
    clipped.Clip = {{20, 0}, {180, 30}};
    _target.Draw({Fill({{10.3f, 19.8f}, {40, 20}}, RED), clipped, Fill({{100, 100.6f}, {10, 0.4f}}, GREEN)});

    EXPECT_EQ(At(10, 20), RED);
    EXPECT_EQ(At(49, 39), RED);
    EXPECT_THAT(At(20, 29), IsAbout(0x800080));
    // The red fill snaps to x 10 to 50 and y 20 to 40, which is 800 pixels. The clipped blue
    // covers 30 by 10 of them, so 500 stay pure red.
    EXPECT_EQ(Census()[RED], 40 * 20 - 30 * 10);
    EXPECT_EQ(Census()[GREEN], 10) << "a thin line stays visible";
}

TEST_F(Rendering, APictureIsTurnedMirroredAndScaledAboutItsOrigin)
{
    const struct
    {
        // Positive angles turn anticlockwise: after 90 degrees the green top right corner is at
        // the top left, and the white one below it has moved up to the top right.
        float Degrees;
        Vec2 Scale;
        std::uint32_t TopLeft, TopRight;
    } cases[] = {{0, {1, 1}, RED, GREEN},      {0, {-1, 1}, GREEN, RED},   {0, {1, -1}, BLUE, WHITE},
                 {90, {1, 1}, GREEN, WHITE},   {180, {1, 1}, WHITE, BLUE}, {0, {2, 2}, RED, GREEN},
                 {0, {0.5f, 0.5f}, RED, GREEN}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        _target.Draw({Show(_flag, {{60, 60}, {80, 80}}, {}, c.Degrees, c.Scale)});
        // Half the drawn width, for example 80 pixels at scale 2. Probes just inside the corners
        // and just outside the right edge show that the size is right as well as the colours.
        const float reach = 40 * std::abs(c.Scale.x);
        EXPECT_EQ(At(100 - reach + 2, 100 + reach - 3), c.TopLeft);
        EXPECT_EQ(At(100 + reach - 3, 100 + reach - 3), c.TopRight);
        EXPECT_EQ(At(100 + reach + 2, 100), BLACK);
    }
}

TEST_F(Rendering, APictureIsSharpAtAnySizeAndPlace)
{
    for (const float mirror : {1, -1})
    {
        DrawCommand command = Show(_flag, {{}, {60, 20}});
        command.PixelsPerUnit = 3;
        command.ToScreen = Transform::From({100.3f, 90.6f}, 0, {3 * mirror, 3});
        _target.Draw({command});

        // 60 by 20 units at 3 pixels each make 180 by 60 pixels, a quarter of which is 90 by 30,
        // or 2700. Exact counts leave no room for blended pixels, although the origin lies between
        // pixels.
        const std::map<std::uint32_t, int> expected{
            {RED, 2700}, {GREEN, 2700}, {BLUE, 2700}, {WHITE, 2700}, {BLACK, 40000 - 4 * 2700}};
        EXPECT_EQ(Census(), expected);
    }
}

TEST_F(Rendering, APictureThatKeepsItsAspectIsCentredTintedAndFaded)
{
    // The square picture fits the height of 40 and is centred, so it covers x 80 to 120. White
    // tinted with (1, 0.5, 0) and drawn at half alpha over black gives about 0x804000.
    DrawCommand command = Show(_flag, {{0, 80}, {200, 40}}, {1, 0.5f, 0, 0.5f});
    command.KeepsAspect = true;
    _target.Draw({command});

    EXPECT_THAT(At(80, 119), IsAbout(0x800000));
    EXPECT_THAT(At(119, 80), IsAbout(0x804000));
    EXPECT_EQ(At(79, 119), BLACK);
    EXPECT_EQ(At(120, 80), BLACK);
}

TEST_F(Rendering, OnlyTheVisiblePartOfAHugePictureIsRasterised)
{
    // The centre of the picture is at (50, 150), where its four colours meet. Rasterised whole it
    // would take 100 million pixels, but the cache has to stay below 120000.
    _target.Draw({Show(_flag, {{-4950, -4850}, {10000, 10000}})});

    EXPECT_EQ(At(48, 151), RED);
    EXPECT_EQ(At(51, 151), GREEN);
    EXPECT_EQ(At(48, 148), BLUE);
    EXPECT_EQ(At(51, 148), WHITE);
    EXPECT_LT(_target.GetRenderer().CachedPixels(), 3 * 200 * 200);
}

TEST_F(Rendering, ASlicedCircleKeepsItsCornersAroundASolidMiddleWithoutSeams)
{
    // The odd position and the scale of 1.03 put the borders between slices inside pixels, where a
    // gap would show up. One row and one column through the middle are searched for it.
    for (const float scale : {1.0f, 1.03f})
    {
        _target.Draw({Show(_pill, {{20.4f, 50.2f}, {160, 100}}, {}, 0, Vec2(scale))});
        for (int x = 22; x < 178; ++x)
            ASSERT_EQ(At(x, 100), WHITE) << x;
        for (int y = 52; y < 148; ++y)
            ASSERT_EQ(At(100, y), WHITE) << y;
        EXPECT_EQ(At(20, 51), BLACK);
        EXPECT_EQ(At(27, 57), WHITE);
    }
}

TEST_F(Rendering, ARectangleTooSmallForItsBorderShrinksIt)
{
    _target.Draw({Show(_pill, {{0, 0}, {100, 16}}), Show(_pill, {{150, 0}, {0.6f, 16}})});

    // Two corners of 16 do not fit a height of 16, so they shrink to a radius of 8: (1, 1) is
    // outside the curve and (3, 3) inside. The strip 0.6 wide only has to draw without failing.
    EXPECT_EQ(At(1, 1), BLACK);
    EXPECT_EQ(At(3, 3), WHITE);
    EXPECT_EQ(At(10, 14), WHITE);
    EXPECT_THAT(At(50, 15), IsAbout(WHITE));
}

TEST_F(Rendering, FilteredEdgesHaveNoDarkFringe)
{
    DrawCommand text = Write("Sog", {20, 20}, 30);
    text.ToScreen = Transform::From({20, 20}, 10, {1.4f, 1.4f});
    _target.Draw({Fill(SCREEN, WHITE), Show(_disc, {{80, 80}, {30, 30}}, {}, 20, {3, 3}), text});

    // White shapes on white must leave white. An edge filtered together with transparent black
    // would show here as grey.
    for (const auto& [rgb, count] : Census())
        EXPECT_THAT(rgb, IsAbout(WHITE));
}

TEST_F(Rendering, AMaskCutsThePicture)
{
    DrawCommand command = Show(_flag, SCREEN);
    command.Mask = _disc;
    _target.Draw({command});

    EXPECT_EQ(At(50, 150), RED);
    EXPECT_EQ(At(10, 190), BLACK);
}

TEST_F(Rendering, AFlareBrightensABandOfThePictureAndNothingAroundIt)
{
    DrawCommand command = Show(_disc, SCREEN, Color::FromRgb(RED));
    command.FlarePosition = 0.2f;
    _target.Draw({command});
    // The band at 0.2 brightens x 40, a fifth of the width, and leaves x 160 plain red. Pixels
    // outside the disc stay black, and at 1.5 the band has left the picture.
    EXPECT_THAT(At(40, 100), IsAbout(0xFFB0B0));
    EXPECT_EQ(At(160, 100), RED);
    EXPECT_EQ(At(21, 5), BLACK);

    command.FlarePosition = 1.5f;
    _target.Draw({command});
    EXPECT_EQ(At(40, 100), RED);
    EXPECT_EQ(At(195, 100), RED);
}

TEST_F(Rendering, TextStandsOnItsBaselineInItsColour)
{
    DrawCommand command = Write("H", {}, 50, Color::FromRgb(GREEN));
    command.PixelsPerUnit = 2;
    command.ToScreen = Transform::From({30, 60.2f}, 0, {2, 2});
    _target.Draw({command});

    // The baseline at 60.2 snaps to 60, so row 60 has ink and row 59 has none. The em is 100
    // pixels, and the top of the letter lies between the probes at 128 and 135.
    EXPECT_EQ(At(43, 60), GREEN);
    EXPECT_EQ(At(43, 59), BLACK);
    EXPECT_EQ(At(43, 128), GREEN);
    EXPECT_EQ(At(43, 135), BLACK);
    EXPECT_EQ(At(33, 100), BLACK);
}

TEST_F(Rendering, OnlyWhatHasChangedIsRedrawn)
{
    DrawList commands{Fill(SCREEN, BLUE), Fill({{10, 10}, {10, 10}}, RED), Show(_flag, {{50, 50}, {100, 100}})};
    EXPECT_EQ(_target.Draw(commands).Rects(), std::vector{PixelRect::Of(SIZE)});
    EXPECT_TRUE(_target.Draw(commands).IsEmpty());

    commands[1].ToScreen.Origin.y += 2;
    commands.push_back(Fill({{180, 180}, {10, 10}}, GREEN));
    // The red square moved from y 10 to 12, so old and new place together span y 10 to 22, which
    // is rows 178 to 190 counted from the top. The new green square is a rectangle of its own.
    EXPECT_EQ(_target.Draw(commands).Rects(), (std::vector<PixelRect>{{10, 178, 20, 190}, {180, 10, 190, 20}}));

    const Bitmap before = _target.Snapshot();
    // The veil changes the target behind the list's back. Drawing the unchanged list must then
    // restore the picture exactly, even with the textures dropped.
    _target.BlendVeil();
    EXPECT_FALSE(_target.Snapshot() == before);
    _target.GetRenderer().DropTextures();
    _target.Draw(commands);
    EXPECT_TRUE(_target.Snapshot() == before);
}

TEST_F(Rendering, PartialRedrawsEqualAFullOne)
{
    // A fixed seed makes a failing frame repeatable. The upper bound of Int is exclusive, so
    // Int(0, 4) is a valid index into the four sprites.
    Random random(7);
    const auto anyCommand = [&] {
        const Rect where{{random.Float(-40, 180), random.Float(-40, 180)},
                         {random.Float(1, 150), random.Float(1, 150)}};
        const Sprite sprites[] = {Sprite::Solid(), _flag, _disc, _pill};
        const Color tint{random.Float(0, 1), random.Float(0, 1), 1, random.Int(0, 3) ? 1 : 0.6f};
        DrawCommand command =
            random.Int(0, 5) ? Show(sprites[random.Int(0, 4)], where, tint) : Write("Ág,", where.Min, 21, tint);
        if (random.Int(0, 3) == 0)
            command.ToScreen = command.ToScreen * Transform::From({}, random.Int(0, 3) * 25, {random.Float(-2, 2), 1});
        if (random.Int(0, 4) == 0)
            command.Clip = {{30.5f, 40}, {120, 99.7f}};
        return command;
    };

    OffscreenTarget reference(SIZE, _folder.Path(), _fonts);
    DrawList commands(12);
    std::ranges::generate(commands, anyCommand);
    for (int frame = 0; frame < 300; ++frame)
    {
        // Inserting and erasing take turns, so the list has 12 or 13 commands and is never empty,
        // and the place drawn is never end().
        const auto anyPlace = [&] { return commands.begin() + random.Int(0, static_cast<int>(commands.size())); };
        if (frame % 4 == 0)
            commands.insert(anyPlace(), anyCommand());
        else if (frame % 4 == 1)
            commands.erase(anyPlace());
        else if (frame % 4 == 2)
            std::iter_swap(anyPlace(), anyPlace());
        else
            anyPlace()->ToScreen.Origin += Vec2(0.7f, -1.3f);

        _target.Draw(commands);
        // The reference repaints everything each frame, so a pixel that the partial redraw left
        // stale shows up as a difference.
        reference.DrawInFull(commands);
        ASSERT_TRUE(_target.Snapshot() == reference.Snapshot()) << "frame " << frame;
    }
}

TEST_F(Rendering, WhatAnOpaquePanelHidesIsNotRasterisedButShowsAtItsCorners)
{
    // Rasterising this picture would throw, as its file does not exist, so a draw that succeeds
    // proves that it was skipped. The rounded corners of the panel must still let the red below
    // show.
    const DrawCommand hidden = Show(Sprite("missing.svg"), {{50, 50}, {100, 100}});
    _target.Draw({Fill(SCREEN, RED), hidden, Show(_pill, SCREEN)});

    EXPECT_EQ(At(100, 100), WHITE);
    EXPECT_EQ(At(1, 198), RED);
}

TEST_F(Rendering, EndlessNewTextsAndSizesDoNotGrowTheCaches)
{
    for (int i = 0; i < 400; ++i)
        _target.Draw({Write(std::to_string(i), {10, 10}, 20), Show(_pill, {{0, 50}, {40 + i * 0.4f, 40}}),
                      Show(_disc, {{0, 100}, {20 + i % 20, 20 + i / 5}})});

    // Old entries have to be dropped along the way: the bound is 200000 pixels, five times the
    // screen, after 400 frames of new content.
    EXPECT_LE(_target.GetRenderer().CachedPixels(), 5 * 200 * 200);
}

TEST_F(Rendering, AMissingOrBrokenPictureIsNamedAndTheNextFrameIsWhole)
{
    const DrawList good{Show(_flag, SCREEN)};
    // The bad files are one that does not exist, one that is no SVG, one cut off in the middle of
    // a tag and one with a height of zero.
    for (const Sprite& bad : {Sprite("missing.svg"), AddFile("words.svg", "no picture"),
                              AddFile("cut.svg", R"(<svg width="9" height="9"><rect wid)"),
                              AddFile("flat.svg", R"(<svg viewBox="0 0 9 0"></svg>)")})
    {
        EXPECT_THAT(
            [&] {
                _target.Draw({good[0], Show(bad, {{0, 0}, {9, 9}})});
            },
            ThrowsMessage<std::exception>(HasSubstr(std::string(bad.Path()))));
        // The failed frame had a good command before the bad one. Drawing the good list again must
        // still give the whole flag, with 100 by 100 red pixels, and not trust what was left half
        // done.
        _target.Draw(good);
        EXPECT_EQ(Census()[RED], 100 * 100);
    }
}
}
}
