#include "modules/Common/Utils/DeviceUtils.h"

#include "engine/platform/IDevice.h"
#include "engine/storage/Preferences.h"
#include "modules/Common/Logs/ModulesLogger.h"

namespace TamrelModules::inline Common::inline Utils::DeviceUtils
{
std::string GetAdvertisementID(Engine::IDevice& device, Engine::Preferences& preferences)
{
    if (preferences.HasKey(PREFS_DEVICE_ID_KEY))
        return preferences.GetString(PREFS_DEVICE_ID_KEY);

    const std::string id = GetAndroidDeviceID(device);
    ModulesLogger::Verbose(ELogTag::DeviceUtils, "Advertising ID: " + id);
    preferences.SetString(PREFS_DEVICE_ID_KEY, id);
    return id;
}

std::string GetAndroidDeviceID(Engine::IDevice& device)
{
    try
    {
        return device.AdvertisingId();
    }
    catch (const std::exception& error)
    {
        ModulesLogger::Error(ELogTag::DeviceUtils,
                             std::string("Error with getting Advertising ID for Android: ") + error.what());
        return {};
    }
}
}
