#pragma once

#include <string>

namespace VeskSaves
{
// Which file a load came from, or why it came from none.
enum class ELoadResult
{
    MainLoaded,
    BackupNewerLoaded,
    BackupNewerFailedMainLoaded,
    MainFailedBackupLoaded,
    MainFailedBackupFailed,
    NoSaves,
};

std::string ToString(ELoadResult result);

// Whether the load was an ordinary one, with nothing lost and nothing recovered.
inline bool IsNormal(ELoadResult result)
{
    return result == ELoadResult::MainLoaded || result == ELoadResult::NoSaves;
}
}
