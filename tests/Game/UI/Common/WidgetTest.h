#pragma once

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Contexts/ICtxForUi.h"
#include "Game/Globals/ScreenScaling/ScreenScaler.h"
#include "engine/canvas/Image.h"
#include "support/TestRuntime.h"
#include "veskframework/Pools/VeskPoolsContext.h"

#include <gtest/gtest.h>

namespace Game
{
// An empty canvas to build widgets on, and the little of the game that they see.
struct WidgetTest : testing::Test, Testing::TestRuntime, ICtxForUi
{
    // Exact in binary, so that waits end on predictable frames.
    static constexpr float FRAME = 1.0f / 64;

    const ConfigsCtx& Configs() const override { return Content; }
    Vesk::VeskPoolsContext& VeskPools() const override { return Pools; }
    IScreenHelper& ScreenHelper() const override { return Scaler; }

    // The engine logs what a widget's callback throws.
    void TearDown() override { EXPECT_EQ(Output.str(), ""); }

    void Pass(float seconds) { Step(Engine::RoundToInt(seconds / FRAME), FRAME); }

    Engine::Node& AddBox(Engine::Vec2 size) { return Canvas.AddChild("Box", Engine::Placement::Centered(size)); }

    ConfigsCtx Content;
    mutable Vesk::VeskPoolsContext Pools;
    ScreenScaler& Scaler = Root.AddChild("Scaler").Add<ScreenScaler>({
        .MainCamera = Camera,
        .BackCamera = Root.AddChild("BackCamera").Add<Engine::Camera>(Engine::Color{}),
        .MainCanvasRT = Canvas,
    });
};
}
