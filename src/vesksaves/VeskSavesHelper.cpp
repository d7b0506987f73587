/*
 * Answers the saves' questions about paths and free room, mostly without exceptions.
 */
#include "vesksaves/VeskSavesHelper.h"

#include "engine/platform/IDevice.h"

#include <filesystem>

namespace VeskSaves::VeskSavesHelper
{
std::string GetPath(const std::string& dataFolder)
{
    std::error_code error;
    // Resolves the part of the path that exists, so the folder need not have been made yet.
    const std::string path = std::filesystem::weakly_canonical(dataFolder, error);
    return error ? dataFolder : path;
}

float GetSpaceMb(const Engine::IDevice& device, const std::string& folder)
{
    // The factor is 1/1048576: 3145728 bytes give 3.
    return static_cast<float>(device.FreeBytes(folder)) * 0x1p-20f;
}

bool IsPresent(const std::string& path)
{
    std::error_code ignored;
    // The link itself is examined, so a dangling link also counts as present.
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}
}
