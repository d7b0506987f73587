#pragma once

#include "engine/render/PixelRect.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace Desktop
{
// What the command line asks for. A folder that it does not name is empty.
struct Options
{
    std::string DataFolder;
    std::string AssetsFolder;
    std::optional<Engine::PixelSize> WindowSize;
    bool IsQa = false;
};

// Gives nothing if the help or the version was asked for, which it has then printed. A bad option throws.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::ostream& output);
}
