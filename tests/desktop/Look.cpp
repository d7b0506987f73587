/*
 * Makes the expected picture of a node from a game that runs inside the test. The whole scene is
 * drawn offscreen at the size of the display and the node's rectangle is cut out, so things in
 * front of and behind the node are in the picture too. Matches then compares it pixel by pixel
 * with a picture read elsewhere.
 */
#include "desktop/Look.h"

#include "engine/canvas/Text.h"
#include "engine/render/OffscreenTarget.h"

#include <gtest/gtest.h>

namespace Desktop
{
using Engine::ToInt;

namespace
{
constexpr int MAX_CHANNEL_DIFFERENCE = 32;

bool AreAlike(Engine::Pixel a, Engine::Pixel b)
{
    // The shifts pick the three colour channels and leave out alpha. With a limit of 32, the
    // values 100 and 132 are alike, 100 and 133 are not.
    return std::ranges::all_of(std::array{0, 8, 16}, [=](int shift) {
        return std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)) <=
               MAX_CHANNEL_DIFFERENCE;
    });
}

Engine::DrawList CommandsOf(const Testing::GameHarness& game)
{
    Engine::DrawList commands;
    game.Runtime().GetScene().Draw(commands);
    return commands;
}

Look Photograph(const Testing::GameHarness& game, Engine::Node& node, const Engine::Rect& bounds)
{
    const Engine::PixelSize screen{ToInt(game.Display.Pixels.x), ToInt(game.Display.Pixels.y)};
    const Engine::Vec2 max = bounds.Min + bounds.Size;
    // World y grows upwards and rows count downwards: on a screen 960 high, a node from y 100 to
    // 300 covers rows 660 to 860.
    const Engine::PixelRect area = Engine::PixelRect::Of(screen).Intersection(
        {ToInt(bounds.Min.x), screen.Height - ToInt(max.y), ToInt(max.x), screen.Height - ToInt(bounds.Min.y)});
    if (area.IsEmpty())
        throw std::runtime_error(Testing::PathOf(node) + " is not on the screen");

    Engine::OffscreenTarget target(screen, SPANNER_ASSETS_DIR, Testing::ShippedFonts());
    target.Draw(CommandsOf(game));
    const Engine::Bitmap whole = target.Snapshot();
    Engine::Bitmap picture(area.Size());
    for (int y = 0; y < area.Height(); ++y)
        std::ranges::copy(whole.Row(area.Top + y).subspan(area.Left, area.Width()), picture.Row(y).begin());
    return {Testing::PathOf(node) + ' ' + ::testing::PrintToString(Testing::TextsOf(node)), area, picture};
}
}

Look Look::Of(const Testing::GameHarness& game, Engine::Node& node)
{
    return Photograph(game, node, node.WorldBounds());
}

Look Look::OfCaption(const Testing::GameHarness& game, Engine::Node& node)
{
    const Engine::DrawList commands = CommandsOf(game);
    // A draw command is matched to its text by the address of the runs, not by the words, so equal
    // captions are not mixed up.
    for (Engine::Node* below : Testing::SeenNodes(node))
        if (const auto* text = below->Find<Engine::Text>())
            for (const Engine::DrawCommand& command : commands)
                if (command.Text && command.Text.get() == text->Layout().Runs.data())
                    return Photograph(game, *below, command.ScreenBounds());
    throw std::runtime_error(Testing::PathOf(node) + " has no caption");
}

bool Look::Matches(const Engine::Bitmap& seen) const
{
    return std::ranges::equal(Picture.Pixels(), seen.Pixels(), AreAlike);
}
}
