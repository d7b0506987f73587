#pragma once

#include "engine/Runtime.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenFitter.h"
#include "engine/core/Random.h"
#include "engine/text/IFontMetrics.h"
#include "engine/world/Camera.h"
#include "support/FakeDevice.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <sstream>

namespace Testing
{
// Every letter is half as wide as the font size, so that a test can work widths out by hand.
struct FixedFont final : Engine::IFontMetrics
{
    float Width(std::string_view utf8, Engine::EFontWeight) const override
    {
        return 0.5f * static_cast<float>(std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; }));
    }

    float CapHeight() const override { return 0.7f; }
};

// The engine without a game: a camera and an empty canvas, 1080 units wide, on a screen of 540 by 960 pixels.
struct TestRuntime
{
    using EAction = Engine::Input::EPointerAction;

    explicit TestRuntime(std::vector<Engine::Locale> locales = {{"en"}})
        : Runtime({Display, Device, Font, Random, Log, Folder.Path()}, std::move(locales))
    {
        Canvas.Add<Engine::ScreenFitter>(Camera, 1080.0f);
        Canvas.Add<Engine::Raycaster>();
    }

    const Engine::Facilities& Facilities() const { return Runtime.GetFacilities(); }

    void Step(int frames = 1, float delta = 1.0f / 60)
    {
        for (int i = 0; i < frames; ++i)
            Runtime.Step(delta);
    }

    // One pointer action at a point of the screen, and the frame that handles it.
    void Point(EAction action, Engine::Vec2 pixel)
    {
        Facilities().Input.QueuePointer(action, pixel);
        Step();
    }

    void Tap(Engine::Vec2 pixel)
    {
        Facilities().Input.QueuePointer(EAction::Press, pixel);
        Point(EAction::Release, pixel);
    }

    void Tap(const Engine::Node& node) { Tap(node.WorldBounds().Center()); }

    TempFolder Folder;
    FakeDisplay Display;
    FakeDevice Device;
    FixedFont Font;
    Engine::Random Random{1};
    std::ostringstream Output;
    Engine::Log Log{Output};
    Engine::Runtime Runtime;
    Engine::Node& Root = Runtime.GetScene().Root();
    Engine::Camera& Camera = Root.AddChild("Camera").Add<Engine::Camera>(Engine::Color{.A = 0});
    Engine::Node& Canvas = Root.AddChild("Canvas");
};
}
