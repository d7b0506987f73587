/*
 * Checks how ScreenScaler fits the camera, the canvas and the scaled items to screens of many
 * shapes. A scene sets a fake display, starts the scaler and reads the outcome from the camera's
 * viewport, from a probe item that keeps its last arguments, and from a counter of rotations. The
 * picture is at most 0.625 as wide as it is high, and the rest of a wider screen goes to bars. The
 * canvas counts 1080 units across the picture, which gives most of the expected numbers.
 */
#include "Game/Globals/ScreenScaling/ScreenScaler.h"
#include "Game/Globals/ScreenScaling/ScreenScalerItems.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Game
{
namespace
{
using Engine::EOrientation;
using Engine::EPlatform;
using Engine::Placement;
using Engine::Vec2;

// Compares with a tolerance of 0.01, since the conversions go through floats.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

// Keeps what it was last scaled with.
struct ProbeItem : AScreenScalerItem
{
    using AScreenScalerItem::AScreenScalerItem;

    void Scale(float ratio, float top, float bottom) override
    {
        Ratio = ratio;
        TopAndBottom = {top, bottom};
    }

    float Ratio = 0;
    Vec2 TopAndBottom{};
};

// A scaler that adds 10 to the top inset and takes 5 from the bottom one.
struct ScaledScene : Testing::TestRuntime
{
    // The display gets its size first because the initialisation reads it. The task must finish
    // within the one step, and it stays in a local until that is checked. A failed ASSERT only
    // leaves this method; the calling test runs on.
    void Start(Vec2 pixels)
    {
        Display.Pixels = pixels;
        const Engine::Task<> init = Scaler.CrInitAndScale();
        Step();
        ASSERT_TRUE(init.IsDone());
    }

    // Members are built in the order of declaration: the scaler takes the probe and the bars, and
    // the subscription takes the scaler, so this order must stay.
    ProbeItem& Probe = Canvas.Add<ProbeItem>();
    Engine::Node& Bars = Root.AddChild("Bars");
    ScreenScaler& Scaler = Root.Add<ScreenScaler>({.SafeAreaTopOffset = 10,
                                                   .SafeAreaBotOffset = -5,
                                                   .MainCamera = Camera,
                                                   .BackCamera = Bars.Add<Engine::Camera>(Engine::Color{}),
                                                   .MainCanvasRT = Canvas,
                                                   .Items = {&Probe}});
    int Rotations = 0;
    Engine::Subscription Rotated = Scaler.EvOrientationChanged.Subscribe([this] { ++Rotations; });
};

struct ScreenScaling : testing::Test, ScaledScene
{
};

TEST(ScreenShapes, WideScreensGetBarsAndOnlyTabletsMayTurn)
{
    // At 1200 by 1600 the picture is 1600 * 0.625 = 1000 wide, which leaves a bar of 100 / 1200 =
    // 0.08333 on either side. Being a tablet is not a matter of size alone: 1080 by 1920 counts as
    // one at 7.3 inches and not at 5.5, but 1200 by 1600 does at 5.
    const struct
    {
        Vec2 Pixels;
        float Dpi, ViewportX, Ratio;
        bool IsTablet;
    } cases[] = {
        {{1080, 1920}, 400, 0, 0.5625f, false},      {{1080, 2400}, 400, 0, 0.45f, false},
        {{1000, 1600}, 400, 0, 0.625f, false},       {{1320, 2000}, 369, 0.02652f, 0.625f, false},
        {{1200, 1600}, 400, 0.08333f, 0.625f, true}, {{1080, 1920}, 300, 0, 0.5625f, true},
    };
    for (const auto& [pixels, dpi, viewportX, ratio, isTablet] : cases)
    {
        SCOPED_TRACE(testing::Message() << pixels.x << " by " << pixels.y << " at " << dpi);
        ScaledScene scene;
        scene.Display.DotsPerInch = dpi;
        // Starts as allowed, so that for phones the scaler has to switch it off itself.
        scene.Display.IsLandscapeAllowed = true;
        scene.Start(pixels);

        EXPECT_NEAR(scene.Camera.Viewport().Min.x, viewportX, 1e-4);
        EXPECT_NEAR(scene.Camera.Viewport().Size.x, 1 - 2 * viewportX, 1e-4);
        EXPECT_EQ(scene.Bars.IsActiveSelf(), viewportX > 0);
        EXPECT_FLOAT_EQ(scene.Probe.Ratio, ratio);
        EXPECT_EQ(scene.Display.IsLandscapeAllowed, isTablet);
        EXPECT_EQ(scene.Scaler.IsEnabled(), isTablet);
    }
}

TEST_F(ScreenScaling, TheSceneIsFittedBeforeTheFirstFrame)
{
    // Start is not called here; adding the scaler to the scene has to be enough.
    EXPECT_FLOAT_EQ(Probe.Ratio, 0.5625f);
    EXPECT_FALSE(Bars.IsActiveSelf());
}

TEST_F(ScreenScaling, TheSafeAreaDependsOnThePlatform)
{
    // The screen is 540 wide, so a pixel is 2 units: the area leaves 40 units free at the bottom
    // and 100 at the top. Android gives 100 + 10 and 40 - 5; on the iPhone the two sides change
    // places, 40 + 10 and 100 - 5. Elsewhere the area is ignored, and the -5 is held at 0.
    Display.Safe = Engine::Rect::Between({0, 20}, {540, 910});
    for (const auto& [platform, expected] :
         {std::pair{EPlatform::Android, Vec2{110, 35}}, std::pair{EPlatform::IPhone, Vec2{50, 95}},
          std::pair{EPlatform::Other, Vec2{10, 0}}})
    {
        Device.Kind = platform;
        Start({540, 960});
        EXPECT_THAT(Probe.TopAndBottom, IsAt(expected.x, expected.y));
    }
}

TEST(WindowResize, IsFollowedInTheSameFrameEvenWhileTimeStandsStill)
{
    for (const float dpi : {400.0f, 96.0f})
    {
        SCOPED_TRACE(dpi < 100 ? "counts as a tablet" : "counts as a phone");
        ScaledScene scene;
        scene.Display.DotsPerInch = dpi;
        scene.Start({540, 960});
        scene.Facilities().Time.SetScale(0);

        scene.Display.Pixels = {1920, 864};
        // The pointer event comes after the resize, so its position must already be converted with
        // the new size.
        scene.Point(ScaledScene::EAction::Move, {960, 432});
        EXPECT_TRUE(scene.Bars.IsActiveSelf());
        EXPECT_THAT(scene.Probe.TopAndBottom, IsAt(10, 0));
        EXPECT_THAT(scene.Scaler.CursorToCanvasPos(), IsAt(1920, 864));

        // Now 1080 units span 450 pixels, 2.4 units each, so the 1000 pixels of height make 2400.
        scene.Display.Pixels = {450, 1000};
        scene.Step(1, 0);
        EXPECT_FALSE(scene.Bars.IsActiveSelf());
        EXPECT_FLOAT_EQ(scene.Probe.Ratio, 0.45f);
        EXPECT_THAT(scene.Canvas.Size(), IsAt(1080, 2400));
    }
}

TEST_F(ScreenScaling, ATurnWaitsForTheScreenAndDropsTheSafeAreaInLandscape)
{
    Start({1200, 1600});
    Display.Held = EOrientation::LandscapeLeft;
    // The device is held sideways, but the screen has kept its portrait size, so no turn may be
    // reported however long this lasts.
    Step(20);
    EXPECT_EQ(Rotations, 0);

    Display.Pixels = {1600, 1200};
    // The new size has to last: four steps are too few, and the fifth reports the turn.
    Step(4);
    EXPECT_EQ(Rotations, 0);
    Step(1);
    EXPECT_EQ(Rotations, 1);
    // The picture stays upright in landscape, 1200 * 0.625 = 750 wide. Even the fixed top offset
    // of 10 is dropped there, and it returns with portrait.
    EXPECT_FLOAT_EQ(Camera.PixelRect().Size.x, 750);
    EXPECT_THAT(Probe.TopAndBottom, IsAt(0, 0));

    Display.Held = EOrientation::Portrait;
    Display.Pixels = {1200, 1600};
    Step(20);
    EXPECT_EQ(Rotations, 2);
    EXPECT_THAT(Probe.TopAndBottom, IsAt(10, 0));
}

TEST_F(ScreenScaling, ATurnCutShortByAPauseIsRedoneOnce)
{
    Start({1200, 1600});
    Display.Held = EOrientation::LandscapeRight;
    Display.Pixels = {1600, 1200};
    // Two steps begin the turn without finishing it. The pause must hold it back, and afterwards
    // it may be reported once, not twice.
    Step(2);
    Facilities().Time.SetScale(0);
    Step(20);
    EXPECT_EQ(Rotations, 0);

    Facilities().Time.SetScale(1);
    Step(20);
    EXPECT_EQ(Rotations, 1);
}

// The viewport is 540 by 864 pixels and begins 230 from the left; the canvas is 2000 by 1728 units.
TEST_F(ScreenScaling, PointsAreConvertedBetweenScreenWorldAndCanvas)
{
    // Size 8 is half the height, so 16 world units cover 864 pixels, 54 pixels each, and the
    // picture is 10 units wide.
    Camera.SetOrthographicSize(8);
    Start({1000, 864});
    Point(EAction::Move, {10, 486});

    EXPECT_THAT(Scaler.CursorToCanvasPos(), IsAt(20, 972));
    // The cursor is left of the picture and is held at its edge, -5; in height it is 54 pixels
    // above the middle, which is 1. The touch below is held at the right and top edges in the same
    // way.
    EXPECT_THAT(Scaler.CursorToWorldPos(), IsAt(-5, 1));
    EXPECT_THAT(Scaler.PedToWorldPos({{990, 900}}), IsAt(5, 8));
    EXPECT_THAT(Scaler.CanvasPosToWorldPos({1040, 432}), IsAt(10, 0));
    // World units count from the centre, at 108 canvas units each: 5 * 108 = 540 and -4 * 108 =
    // -432.
    EXPECT_THAT(Scaler.WorldPosToCanvasPos({5, -4}), IsAt(540, -432));
}

TEST_F(ScreenScaling, ARectIsMeasuredFromAnyAnchorAndHoldsItsLeftAndBottomEdgesOnly)
{
    Start({540, 960});
    const Engine::Node& rt = Canvas.AddChild("Rect", Placement::At(Engine::Anchor::TOP_LEFT, {40, -20}, {200, 100}));

    // By default the rect's top left corner is measured from the canvas centre: -540 + 40 and 960
    // - 20.
    EXPECT_THAT(Scaler.GetRtCanvasPos(rt), IsAt(-500, 940));
    // The first anchor is the point of the canvas to measure from, the second the point of the
    // rect: its centre lies 940 left of the right edge and 70 below the top.
    EXPECT_THAT(Scaler.GetRtCanvasPos(rt, Engine::Anchor::TOP_RIGHT, Engine::Anchor::CENTER), IsAt(-940, -70));
    // Here positions count from the bottom left corner, where the rect spans 40 to 240 and 1800 to
    // 1900. The upper ends are excluded, so rects side by side never share a point.
    EXPECT_TRUE(Scaler.IsCanvasPosInRt({40, 1800}, rt));
    EXPECT_FALSE(Scaler.IsCanvasPosInRt({240, 1800}, rt));
    EXPECT_FALSE(Scaler.IsCanvasPosInRt({40, 1900}, rt));
}

TEST_F(ScreenScaling, ItemsBlendByTheRatioAndAddTheInsetOfTheirSide)
{
    // Every item gets a node of its own, or several would write to the same position or size.
    const auto node = [&]() -> Engine::Node& { return Canvas.AddChild("Item", Placement::Fill({0, 30, 0, 70})); };
    Camera.GetNode().Add<ScreenScalerItemCamera>({.MinSize = 8, .MaxSize = 12});
    const auto& botPos = node().Add<ScreenScalerItemPosY>({.MinPos = 100, .MaxPos = 200}).GetNode();
    const auto& topPos = node().Add<ScreenScalerItemPosY>({.IsFromTop = true, .MinPos = 100, .MaxPos = 200}).GetNode();
    const ScreenScalerEdgeSize atBot{.MinSize = 100, .MaxSize = 200};
    const ScreenScalerEdgeSize atTop{.IsFromTop = true, .MinSize = 100, .MaxSize = 200};
    const auto& botSize = node().Add<ScreenScalerItemSizeY>(atBot).GetNode();
    const auto& topSize = node().Add<ScreenScalerItemSizeY>(atTop).GetNode();
    const auto& botInset = node().Add<ScreenScalerItemRelativeSize>(atBot).GetNode();
    const auto& topInset = node().Add<ScreenScalerItemRelativeSize>(atTop).GetNode();
    // The screen is 960 high and a pixel is 2 canvas units, hence the factor; x is the top inset
    // and y the bottom one.
    const auto insetsOf = [](const Engine::Node& rt) {
        return Vec2{960 - rt.WorldBounds().Max().y, rt.WorldBounds().Min.y} * 2.0f;
    };

    // The blend runs from 0 at a ratio of 0.45 to 1 at 0.5625 and is held at both ends: 0.478125
    // is a quarter of the way.
    for (const auto& [ratio, t] : {std::pair{0.4f, 0.0f}, {0.45f, 0}, {0.478125f, 0.25f}, {0.5625f, 1}, {0.625f, 1}})
    {
        SCOPED_TRACE(ratio);
        for (AScreenScalerItem* item : Root.FindAll<AScreenScalerItem>())
            item->Scale(ratio, 7, 3);

        EXPECT_NEAR(Camera.OrthographicSize(), 12 - 4 * t, 0.01);
        EXPECT_THAT(botPos.AnchoredPos, IsAt(0, 103 + 100 * t));
        // Measured from the top, positions go down: 200 - 7 = 193 at the narrow end and 100 - 7 =
        // 93 at the wide one.
        EXPECT_THAT(topPos.AnchoredPos, IsAt(0, 193 - 100 * t));
        EXPECT_THAT(botSize.SizeDelta, IsAt(0, 103 + 100 * t));
        EXPECT_THAT(topSize.SizeDelta, IsAt(0, 107 + 100 * t));
        // Only the item's own side changes; the other keeps the 30 or 70 it was created with.
        EXPECT_THAT(insetsOf(botInset), IsAt(30, 103 + 100 * t));
        EXPECT_THAT(insetsOf(topInset), IsAt(107 + 100 * t, 70));
    }
}
}
}
