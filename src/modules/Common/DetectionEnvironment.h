#pragma once

#include <string>

namespace Engine
{
class IDevice;
class Preferences;
class Scheduler;
}

namespace TamrelModules::inline Common
{
inline namespace Web
{
class IHttpTransport;
}

// What a detection needs of its host.
struct DetectionEnvironment
{
    Engine::Scheduler& Scheduler;
    Engine::Preferences& Preferences;
    Engine::IDevice& Device;
    IHttpTransport& Http;

    // The base address of the detection's service, such as "https://example.com"; empty when there is none.
    std::string Endpoint;
};
}
