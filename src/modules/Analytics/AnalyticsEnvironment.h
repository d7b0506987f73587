#pragma once

#include <string>

namespace Engine
{
class IDevice;
class Preferences;
class Scheduler;
}

namespace TamrelModules::inline Analytics
{
inline namespace Sdks
{
class IDtdSdk;
class IFirebaseSdk;
}

// What the analytics need of their host.
struct AnalyticsEnvironment
{
    Engine::Scheduler& Scheduler;
    Engine::Preferences& Preferences;
    Engine::IDevice& Device;
    IDtdSdk& DtdSdk;
    IFirebaseSdk& FirebaseSdk;
    std::string AppVersion;
};
}
