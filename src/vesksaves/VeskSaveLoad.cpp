/*
 * Chooses between a main file and its backup, reads and writes them, and turns exceptions into
 * results and log text. SetTarget sets both paths and has to come before the calls that use them.
 * A load goes through LoadByRule, which calls back to TryRead for each candidate; a file that
 * fails or needs repairs is handed to the keeper, which TryWrite in turn asks before it replaces
 * anything. A stored preference remembers that a save was once put in place, which tells a first
 * start from lost saves.
 */
#include "vesksaves/VeskSaveLoad.h"

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "vesksaves/VeskSavesHelper.h"

#include <filesystem>

namespace VeskSaves
{
namespace
{
constexpr char BACKUP_PREFIX[] = "b_";
}

VeskSaveLoad::VeskSaveLoad(const std::string& dataFolder, Engine::Preferences& preferences, Engine::FileSteps& steps,
                           const SaveKeeper::Report& report)
    : _baseDirPath(VeskSavesHelper::GetPath(dataFolder)), _preferences(preferences), _steps(steps), _report(report),
      _keeper(steps, report)
{
}

void VeskSaveLoad::SetTarget(const std::string& folderName, const std::string& subFolderName,
                             const std::string& fileName)
{
    std::string dir = _baseDirPath + '/' + (folderName.empty() ? SAVES_FOLDER_NAME : folderName);
    if (!subFolderName.empty())
        dir += '/' + subFolderName;

    // A folder that cannot be made shows as a failure of the write that needs it.
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);

    // With no folder names and "save.bdt", the paths end in "/saves/save.bdt" and
    // "/saves/b_save.bdt".
    _currMainFilePath = dir + '/' + fileName;
    _currBackupFilePath = dir + '/' + BACKUP_PREFIX + fileName;
}

bool VeskSaveLoad::IsMainExist() const
{
    return VeskSavesHelper::IsPresent(_currMainFilePath);
}

bool VeskSaveLoad::IsBackupExist() const
{
    return VeskSavesHelper::IsPresent(_currBackupFilePath);
}

bool VeskSaveLoad::IsBackupNewer() const
{
    std::error_code mainError;
    std::error_code backupError;
    const auto mainTime = std::filesystem::last_write_time(_currMainFilePath, mainError);
    const auto backupTime = std::filesystem::last_write_time(_currBackupFilePath, backupError);
    // Equal times, or a time that cannot be read, count as not newer, so the main file is tried
    // first. That includes a missing main file, after which the backup is loaded as the fallback.
    return !mainError && !backupError && backupTime > mainTime;
}

bool VeskSaveLoad::ShouldAnySaveExist() const
{
    return _preferences.GetInt(PP_SAVE_FILE_CREATED) == 1;
}

ELoadResult VeskSaveLoad::LoadByRule(std::string& log, const std::function<bool(const std::string&)>& tryFile) const
{
    // The log tells a missing file from a failed one. A lost main file with a good backup gives
    // "no main; backup; success; ".
    const auto tryLoad = [&](const std::string& name, const std::string& path) {
        const bool isPresent = VeskSavesHelper::IsPresent(path);
        log += (isPresent ? "" : "no ") + name + "; ";
        return isPresent && tryFile(path);
    };

    if (IsBackupNewer())
    {
        if (tryLoad("backup newer", _currBackupFilePath))
            return ELoadResult::BackupNewerLoaded;
        if (tryLoad("main", _currMainFilePath))
            return ELoadResult::BackupNewerFailedMainLoaded;
    }
    else
    {
        if (tryLoad("main", _currMainFilePath))
            return ELoadResult::MainLoaded;
        if (tryLoad("backup", _currBackupFilePath))
            return ELoadResult::MainFailedBackupLoaded;
    }

    // Neither file loaded. The preference decides here, because deleted files leave no other trace
    // of having existed.
    if (!ShouldAnySaveExist())
        return ELoadResult::NoSaves;
    log += "saves lost";
    return ELoadResult::MainFailedBackupFailed;
}

bool VeskSaveLoad::TryRead(const std::string& path, std::string& log,
                           const std::function<bool(std::string_view)>& decode)
{
    bool isRead = false;
    try
    {
        isRead = decode(Engine::ReadFile(path, MAX_SAVE_SIZE));
        log += isRead ? "success; " : "null; ";
    }
    catch (const std::exception& error)
    {
        log += "fail: " + std::string(error.what()) + "; ";
    }

    // Covers both an exception and a decode that gave no model. A missing file has nothing to
    // keep.
    if (!isRead && VeskSavesHelper::IsPresent(path))
        _keeper.Keep(path);
    return isRead;
}

// A repaired file counts as read, but the next save would write the repaired model over it, so its
// present bytes are kept too.
void VeskSaveLoad::OnRepaired(const std::string& path, const std::vector<std::string>& repairs)
{
    for (const std::string& repair : repairs)
        _report("repair; " + repair);
    if (!repairs.empty())
        _keeper.Keep(path);
}

Saved VeskSaveLoad::TryWrite(const std::string& path, const std::function<std::string()>& encode)
{
    try
    {
        // Encoding comes first, so a model that cannot be encoded leaves the disk untouched. The
        // keeper comes before the replacement, because its exception must stop the write while the
        // old file is still there.
        const std::string bytes = encode();
        _keeper.MakeReplaceable(path);
        Engine::ReplaceFile(path, bytes, _steps);
        return {true, "success;"};
    }
    catch (const Engine::FolderNotSyncedError& error)
    {
        // The one failure that is marked as in place: the caller hears of a failure, yet Remember
        // still records that a save exists.
        return {false, "fail: " + std::string(error.what()) + ';', true};
    }
    catch (const std::exception& error)
    {
        return {false, "fail: " + std::string(error.what()) + ';'};
    }
}

Saved VeskSaveLoad::Remember(Saved saved)
{
    // Goes by place, not success. Otherwise the later loss of such a file could pass for a first
    // start.
    if (saved.IsInPlace)
        _preferences.SetInt(PP_SAVE_FILE_CREATED, 1);
    return saved;
}
}
