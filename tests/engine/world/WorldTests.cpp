/*
 * Checks the camera mapping and particles by reading the draw commands of the whole scene instead
 * of pixels. The expected numbers follow from a screen of 540 by 960 pixels.
 */
#include "engine/canvas/Image.h"
#include "engine/scene/DrawCommand.h"
#include "engine/world/ParticleEffect.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{
struct World : testing::Test, Testing::TestRuntime
{
    DrawList Drawn()
    {
        DrawList commands;
        Runtime.GetScene().Draw(commands);
        return commands;
    }
};

// Size 10 is half the visible height, so 960 / 20 = 48 pixels make one unit and x = 1 lies at 270
// + 48 = 318. The canvas has four units to a pixel, which makes the viewport's 270 pixels 1080
// units wide.
TEST_F(World, TheCameraMapsTheWorldOntoItsViewportAndTheCanvasFollows)
{
    Camera.SetOrthographicSize(10);
    Camera.SetViewport({{0.25f, 0}, {0.5f, 1}});
    EXPECT_EQ(Camera.WorldToScreen({1, 10}), Vec2(318, 960));
    EXPECT_EQ(Camera.ScreenToWorld({318, 0}), Vec2(1, -10));
    EXPECT_EQ(Canvas.Size(), Vec2(2160, 3840));

    // The image is 4800 pixels wide and is cut to the viewport, from 135 to 405. The other starts
    // 4.5 units from the centre, past the viewport's edge at 2.8125, and gives no command.
    Camera.GetNode().AddChild("wide", Placement::Centered({100, 1})).Add<Image>(Sprite::Solid());
    Camera.GetNode().AddChild("unseen", Placement::Centered({1, 1}, {5, 0})).Add<Image>(Sprite::Solid());
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].ScreenBounds(), (Rect{{135, 456}, {270, 48}}));
}

TEST_F(World, ParticlesStayWhereTheyWereThrownAndEndWithTheirLife)
{
    Node& emitter = Camera.GetNode().AddChild("emitter");
    auto& effect = emitter.Add<ParticleEffect>({.Sprites = {Sprite::Solid()}, .Count = 3, .MinSize = 1, .MaxSize = 1});
    effect.Play();
    // Moved after Play, so a particle that followed its emitter would no longer be drawn at the
    // centre of the screen.
    emitter.AnchoredPos = {0.5f, 0};
    Step(30);
    ASSERT_EQ(Drawn().size(), 3u);
    EXPECT_EQ(Drawn()[0].ToScreen.Origin, Vec2(270, 480));

    Step(31);
    EXPECT_TRUE(Drawn().empty());
}
}
}
