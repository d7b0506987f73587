#pragma once

#include <string>

namespace Engine
{
class IDevice;
}

// What the saves ask of the platform.
namespace VeskSaves::VeskSavesHelper
{
// The data folder in canonical form, or as given when it cannot be resolved.
std::string GetPath(const std::string& dataFolder);

// Throws when the device cannot tell.
float GetSpaceMb(const Engine::IDevice& device, const std::string& folder);

// A file that cannot even be examined counts as being there, so that it is never taken for a free name.
bool IsPresent(const std::string& path);
}
