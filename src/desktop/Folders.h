#pragma once

#include <string>

// Where the game's files are. Each gives an absolute path, the chosen one unless that is empty, and changes nothing.
namespace Desktop
{
// Both lie beside the executable or, once installed, in ../share/spanner-street. A missing folder throws.
std::string FindAssetsFolder(const std::string& chosen);
std::string FindFontsFolder();

// The folder need not exist yet.
std::string FindDataFolder(const std::string& chosen);
}
