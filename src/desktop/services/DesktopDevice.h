#pragma once

#include "engine/platform/IDevice.h"

namespace Desktop
{
// Stands in for the phone, with what a desktop can tell.
class DesktopDevice final : public Engine::IDevice
{
public:
    explicit DesktopDevice(std::string dataFolder) : _dataFolder(std::move(dataFolder)) {}

    Engine::EPlatform Platform() const override { return Engine::EPlatform::Android; }
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }

    // From the locale variables; "en" and "us" when they say nothing.
    std::string Language() const override;
    std::string Region() const override;

    // Random, and kept in the data folder.
    std::string AdvertisingId() override;

    // A program that is newer than its data folder counts as updated.
    Engine::PackageTimes GetPackageTimes() const override;

    std::uint64_t FreeBytes(const std::string& folder) const override;

    void OpenLink(const std::string& link) override;

    // Only the share plug-in has a stand-in, which hands the file to the system's opener.
    void CallPlugin(const Engine::PluginCall& call) override;

private:
    std::string _dataFolder;
};
}
