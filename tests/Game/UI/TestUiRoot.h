/*
 * Gives UI tests a canvas with a UI context on it and the helpers to fill it. TestUiRoot is both
 * the runtime that steps time and takes input and the context handed to the views, so a test
 * passes itself to Ui.Init. The constructor does not call Init: views have to be added first.
 */
#pragma once

#include "Game/Configs/ConfigsCtx.h"
#include "Game/Globals/ScreenScaling/ScreenScaler.h"
#include "Game/UI/Common/Buttons/UiButton.h"
#include "Game/UI/Common/FlyIcons/UiFlyIconsAnimator.h"
#include "Game/UI/Common/Screen/UiScreenLocker.h"
#include "Game/UI/UiCtx.h"
#include "engine/canvas/Image.h"
#include "support/TestRuntime.h"
#include "veskframework/Pools/VeskPoolsContext.h"

namespace Testing
{
// A UI root on an empty canvas, with the context that its views are initialised with.
struct TestUiRoot : TestRuntime, Game::ICtxForUi
{
    const Game::ConfigsCtx& Configs() const override { return Config; }
    Vesk::VeskPoolsContext& VeskPools() const override { return Pools; }
    Game::IScreenHelper& ScreenHelper() const override { return Scaler; }

    template <typename T>
    T& AddScreen()
    {
        // Collect prepares the node for showing and hiding, but the screen gets its InitScreen
        // call only from Ui.Init.
        Engine::Node& node = Canvas.AddChild("Screen");
        return node.Add<T>({.Shower = Game::UiCanvasShower::Collect(node)});
    }

    static Game::UiButton& AddButton(Engine::Node& parent, Engine::Vec2 position = {})
    {
        Engine::Node& node = parent.AddChild("Button", Engine::Placement::Centered({100, 100}, position));
        return node.Add<Game::UiButton>({.Image = node.Add<Engine::Image>()});
    }

    // Whether the pointer gets through to the node.
    bool IsReachable(const Engine::Node& node)
    {
        // Aims at the centre of the node and expects that very node back, so something lying over
        // it or a canvas switched off makes this false.
        return Runtime.GetScene().HitTest(node.WorldBounds().Center()) == &node;
    }

    Game::ConfigsCtx Config;
    // Mutable because the const accessor above hands out a non-const reference.
    mutable Vesk::VeskPoolsContext Pools;
    Game::ScreenScaler& Scaler = Root.Add<Game::ScreenScaler>({
        .MainCamera = Camera,
        .BackCamera = Root.AddChild("Bars").Add<Engine::Camera>(Engine::Color{}),
        .MainCanvasRT = Canvas,
    });
    // Declared last and built on the canvas of the base class, which is complete before these
    // members are initialised.
    Game::UiCtx& Ui = Canvas.Add<Game::UiCtx>({
        .Canvas = Canvas.Add<Engine::Canvas>(),
        .ScreenLocker = Canvas.AddChild("Locker").Add<Game::UiScreenLocker>(),
        .FlyIconsAnimator = Canvas.Add<Game::UiFlyIconsAnimator>({.ContainerRt = Canvas}),
    });
};

// A screen that does nothing, for tests to derive their own from.
struct BlankScreen : Game::UiScreenBase
{
    using UiScreenBase::UiScreenBase;

    void InitScreen(Game::ICtxForUi&) override {}
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}
};
}
