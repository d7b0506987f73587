/*
 * Finds the game's folders: the shipped ones from the place of the running program, the data
 * folder from the environment, unless the caller has chosen one. Assets and fonts have to exist,
 * while the data folder is only named.
 */
#include "desktop/Folders.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace Desktop
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* GAME_FOLDER = "spanner-street";

bool IsFolder(const fs::path& path)
{
    // With an error code, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code unreachable;
    return fs::is_directory(path, unreachable);
}

fs::path FindShippedFolder(const std::string& name)
{
    // Linux links this to the running executable, so the working directory does not matter.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programs / name;
    // A program in /usr/bin looks in /usr/share/spanner-street/assets, but only after
    // /usr/bin/assets.
    const fs::path installed = programs.parent_path() / "share" / GAME_FOLDER / name;
    for (const fs::path& folder : {built, installed})
        if (IsFolder(folder))
            return folder;
    throw std::runtime_error(
        fmt::format("the {} are missing from {} and {}", name, built.string(), installed.string()));
}

fs::path PathInVariable(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable gives an empty path, which is not absolute, so FindDataFolder passes it
    // over.
    return value ? value : "";
}
}

std::string FindAssetsFolder(const std::string& chosen)
{
    if (chosen.empty())
        return FindShippedFolder("assets");
    if (!IsFolder(chosen))
        throw std::runtime_error("the assets are missing from " + chosen);
    return fs::absolute(chosen);
}

std::string FindFontsFolder()
{
    return FindShippedFolder("fonts");
}

// The XDG rules have a relative path in the variable ignored.
std::string FindDataFolder(const std::string& chosen)
{
    if (!chosen.empty())
        return fs::absolute(chosen);
    if (const fs::path dataHome = PathInVariable("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / GAME_FOLDER;
    if (const fs::path home = PathInVariable("HOME"); home.is_absolute())
        return home / ".local/share" / GAME_FOLDER;
    throw std::runtime_error("there is no home folder to keep progress in: set HOME or use --data-dir");
}
}
