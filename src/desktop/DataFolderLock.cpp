#include "desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace Desktop
{
namespace
{
namespace fs = std::filesystem;

[[noreturn]] void FailToWrite(const std::string& folder, int error)
{
    throw std::system_error(error, std::generic_category(), "cannot write to the data folder " + folder);
}

// The folder and those above it that do not exist, innermost first.
std::vector<fs::path> MissingFolders(const std::string& folder)
{
    std::vector<fs::path> missing;
    std::error_code unreachable;
    for (fs::path path = folder; path.has_relative_path() && !fs::exists(path, unreachable); path = path.parent_path())
        missing.push_back(path);
    return missing;
}

// Permissions do not tell the whole story, least of all for root, so a file is really made.
void CheckWritable(const std::string& folder)
{
    std::string path = folder + "/.probe-XXXXXX";
    const int probe = mkstemp(path.data());
    if (probe < 0)
        FailToWrite(folder, errno);
    close(probe);
    unlink(path.c_str());
}
}

DataFolderLock::DataFolderLock(const std::string& folder)
{
    const std::vector<fs::path> missing = MissingFolders(folder);
    try
    {
        Take(folder);
    }
    catch (const std::system_error&)
    {
        for (const fs::path& path : missing)
            rmdir(path.c_str());
        Release();
        throw;
    }
}

DataFolderLock::~DataFolderLock()
{
    Release();
}

// The lock is on the folder itself, so there is no lock file to go stale. A file system without locks is let through.
void DataFolderLock::Take(const std::string& folder)
{
    if (std::error_code error; !fs::create_directories(folder, error) && error)
        FailToWrite(folder, error.value());

    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        FailToWrite(folder, errno);

    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        Release();
        throw std::runtime_error("another copy of the game is already running on the data folder " + folder);
    }
    CheckWritable(folder);
}

void DataFolderLock::Release()
{
    if (_descriptor >= 0)
        close(_descriptor);
    _descriptor = -1;
}
}
