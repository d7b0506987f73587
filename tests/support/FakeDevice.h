/*
 * Stands in for the phone and its screen with plain fields: the game reads them through the
 * engine's interfaces, while a test writes them directly, also in the middle of a run. What the
 * game asks of the device is only recorded for the test to inspect.
 */
#pragma once

#include "engine/platform/IDevice.h"
#include "engine/platform/IDisplay.h"

#include <optional>
#include <vector>

namespace Testing
{
// A screen that a test shapes: by default a small 9:16 phone without a notch.
struct FakeDisplay final : Engine::IDisplay
{
    Engine::Vec2 Size() const override { return Pixels; }
    // Without a set area the whole screen counts, worked out at each call, so it follows a change
    // of Pixels.
    Engine::Rect SafeArea() const override { return Safe.value_or(Engine::Rect{{}, Pixels}); }
    float Dpi() const override { return DotsPerInch; }
    Engine::EOrientation Orientation() const override { return Held; }
    void SetLandscapeAllowed(bool isAllowed) override { IsLandscapeAllowed = isAllowed; }

    Engine::Vec2 Pixels{540, 960};
    std::optional<Engine::Rect> Safe;
    float DotsPerInch = 400;
    // Independent of Pixels: a test that makes the screen wide must turn this itself.
    Engine::EOrientation Held = Engine::EOrientation::Portrait;
    bool IsLandscapeAllowed = false;
};

// A phone whose answers a test sets. An answer that is left absent is a failing call.
struct FakeDevice final : Engine::IDevice
{
    Engine::EPlatform Platform() const override { return Kind; }
    std::chrono::system_clock::time_point Now() const override { return Clock; }
    std::string Language() const override { return LanguageCode; }
    std::string Region() const override { return RegionCode; }
    // An absent value makes value() throw std::bad_optional_access, which is how the call fails.
    std::string AdvertisingId() override { return Identifier.value(); }
    Engine::PackageTimes GetPackageTimes() const override { return Package.value(); }
    std::uint64_t FreeBytes(const std::string&) const override { return Free.value(); }
    void OpenLink(const std::string& link) override { OpenedLinks.push_back(link); }
    void CallPlugin(const Engine::PluginCall& call) override { PluginCalls.push_back(call); }

    Engine::EPlatform Kind = Engine::EPlatform::Android;
    // Starts at the clock's epoch and stands still until a test moves it.
    std::chrono::system_clock::time_point Clock;
    std::string LanguageCode = "en";
    std::string RegionCode = "us";
    std::optional<std::string> Identifier = "test-device";
    std::optional<Engine::PackageTimes> Package = Engine::PackageTimes{};
    // One GiB, 1,073,741,824 bytes.
    std::optional<std::uint64_t> Free = 1 << 30;

    std::vector<std::string> OpenedLinks;
    std::vector<Engine::PluginCall> PluginCalls;
};
}
