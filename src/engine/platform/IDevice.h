#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{
enum class EPlatform
{
    Android,
    IPhone,
    Other,
};

// When the application was first installed and last updated.
struct PackageTimes
{
    std::chrono::system_clock::time_point FirstInstall;
    std::chrono::system_clock::time_point LastUpdate;
};

// A call of a method on a new object of a plug-in class. The bridge passes the current activity before the arguments.
struct PluginCall
{
    std::string ClassName;
    std::string MethodName;
    std::vector<std::string> Arguments;
};

// The bridge to the phone's system. A call that the system cannot serve throws.
class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual EPlatform Platform() const = 0;
    virtual std::chrono::system_clock::time_point Now() const = 0;

    // Two-letter ISO codes.
    virtual std::string Language() const = 0;
    virtual std::string Region() const = 0;

    virtual std::string AdvertisingId() = 0;
    virtual PackageTimes GetPackageTimes() const = 0;

    // The room left on the volume that holds the folder.
    virtual std::uint64_t FreeBytes(const std::string& folder) const = 0;

    virtual void OpenLink(const std::string& link) = 0;
    virtual void CallPlugin(const PluginCall& call) = 0;
};
}
