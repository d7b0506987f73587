#pragma once

#include <string>

namespace Engine
{
class IDevice;
class Preferences;
}

namespace TamrelModules::inline Common::inline Utils::DeviceUtils
{
inline constexpr const char* PREFS_DEVICE_ID_KEY = "tamrel_modules_tester_device_id";

// Asks the device once for each installation, and remembers even an empty answer.
std::string GetAdvertisementID(Engine::IDevice& device, Engine::Preferences& preferences);

// Empty when the device cannot tell.
std::string GetAndroidDeviceID(Engine::IDevice& device);
}
